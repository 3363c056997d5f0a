#include <map>

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <gmock/gmock.h>

#include "app/suite/whole_suite.h"

namespace velquo {
namespace {

// "Menu: &Affichage and &Aide take Alt+A" for each letter that two entries of one menu bar share.
QStringList SharedAccessKeys(const QMenuBar& bar) {
  std::map<QKeySequence, QString> owners;
  QStringList clashes;
  for (const QAction* entry : bar.actions()) {
    const QKeySequence key = QKeySequence::mnemonic(entry->text());
    if (!entry->isVisible() || key.isEmpty()) continue;
    const auto [owner, isNew] = owners.emplace(key, entry->text());
    if (!isNew) clashes << owner->second + " and " + entry->text() + " take " + key.toString();
  }
  return clashes;
}

// Alt and a letter reach one menu alone, in every window and every language.
TEST(MenuKeys, NoTwoMenusOfAMenuBarShareALetter) {
  for (const Language language : kLanguages) {
    WholeSuite suite(language);
    for (int tool = static_cast<int>(Tool::ControlCentre); tool <= static_cast<int>(Tool::Geometry); ++tool) {
      WindowDriver window = suite.Open(static_cast<Tool>(tool));
      // The calculator's scientific layout has menus of its own.
      if (static_cast<Tool>(tool) == Tool::Calculator) window.Choose("Calcmode(1)");
      for (const QMenuBar* bar : window.Window().findChildren<QMenuBar*>()) {
        EXPECT_THAT(SharedAccessKeys(*bar), testing::IsEmpty())
            << window.Window().objectName().toStdString() << " in language " << static_cast<int>(language);
      }
      window.Close();
      suite.Settle();
    }
  }
}

}  // namespace
}  // namespace velquo

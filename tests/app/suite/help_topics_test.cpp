#include <set>

#include <QAbstractButton>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>

#include <gmock/gmock.h>

#include "app/suite/whole_suite.h"
#include "calculator/ui/key_table.h"
#include "platform/help/help_book.h"
#include "platform/ui/placement.h"
#include "support/desk/desk.h"

namespace velquo {
namespace {

// Every key of the keypad, whichever tool binds it, opens a page in context-help mode.
TEST(HelpTopics, EveryKeyOfTheKeypadHasItsPage) {
  const Desk desk;
  for (const calculator::KeyRow& key : calculator::KeyTable()) {
    EXPECT_TRUE(desk.ManualHasTopic(key.HelpTopic)) << key.Name << ": topic " << key.HelpTopic;
  }
}

// The section of a page that a topic opens, from its heading to the next one.
QString SectionOf(const HelpPage& page, int topic) {
  QString section;
  bool isInside = false;
  for (const QString& line : page.Markdown.split('\n')) {
    if (line.startsWith('#')) {
      if (isInside) break;
      isInside = std::ranges::count(ParseHelpHeading(line.section(' ', 1)).Topics, topic) > 0;
    }
    if (isInside) section += line + '\n';
  }
  return section;
}

// Each key has its line in the section that its help topic opens, in both languages of the manual: the section names
// its face. The digits and the hexadecimal letters are named together, as "0 to 9" and "A to F".
TEST(HelpTopics, EveryKeyHasItsHelpLine) {
  const Desk desk;
  const HelpBook manual(desk.Shell.Session.AppFolder + "vuziza.div");
  for (const Language language : {Language::English, Language::Spanish}) {
    for (const calculator::KeyRow& key : calculator::KeyTable()) {
      const QString face = key.Face.In(language).simplified();
      const bool isDigit = key.Group == calculator::KeyGroup::Digit && face.size() == 1 && face[0].isLetterOrNumber();
      if (face.isEmpty() || isDigit) continue;
      const HelpPage* page = manual.PageOfTopic(key.HelpTopic, language);
      ASSERT_NE(page, nullptr) << key.Name;
      const QString section = SectionOf(*page, key.HelpTopic).remove("**").simplified();
      const QRegularExpression named("(?<!\\w)" + QRegularExpression::escape(face) + "(?!\\w)");
      EXPECT_TRUE(section.contains(named)) << key.Name << " \"" << face.toStdString() << "\" in "
                                           << page->Path.toStdString() << ": " << section.toStdString();
    }
  }
}

// A table of keys with a keyboard column names in it the shortcuts of the keys that its row names in bold, as the key
// table has them, in both languages of the manual.
TEST(HelpTopics, TheKeyboardColumnNamesEachKeysShortcut) {
  const Desk desk;
  const HelpBook manual(desk.Shell.Session.AppFolder + "vuziza.div");
  const QRegularExpression bold("\\*\\*([^*]+)\\*\\*");
  int rowsChecked = 0;
  for (const Language language : {Language::English, Language::Spanish}) {
    const QString column = language == Language::English ? "Keyboard" : "Teclado";
    std::set<QString> seen;
    for (const calculator::KeyRow& key : calculator::KeyTable()) {
      const HelpPage* page = manual.PageOfTopic(key.HelpTopic, language);
      if (page == nullptr) continue;
      int keyboardCell = -1;
      for (const QString& line : SectionOf(*page, key.HelpTopic).split('\n')) {
        const QStringList cells = line.split('|');
        if (!line.startsWith('|')) {
          keyboardCell = -1;
        } else if (line.startsWith("|-")) {
          continue;
        } else if (keyboardCell < 0) {
          keyboardCell = static_cast<int>(cells.indexOf(' ' + column + ' '));
        } else if (seen.insert(page->Path + line).second && keyboardCell < cells.size()) {
          QStringList shortcuts;
          for (const auto& face : bold.globalMatch(cells[1])) {
            for (const calculator::KeyRow& named : calculator::KeyTable()) {
              const QString name = calculator::NameOf(named.Keyboard, language);
              if (named.HelpTopic == key.HelpTopic && named.Face.In(language) == face.captured(1) && !name.isEmpty())
                shortcuts << name;
            }
          }
          EXPECT_EQ(cells[keyboardCell].trimmed(), shortcuts.join(", "))
              << page->Path.toStdString() << ": " << line.toStdString();
          ++rowsChecked;
        }
      }
    }
  }
  EXPECT_GT(rowsChecked, 0);
}

// The manual's keyboard page lists every shortcut of the key table, in both languages, naming Shift, Enter and
// Backspace as the keyboards of that language do.
TEST(HelpTopics, TheKeyboardPageListsEveryShortcut) {
  const Desk desk;
  const HelpBook manual(desk.Shell.Session.AppFolder + "vuziza.div");
  struct KeyNames {
    Language In;
    QString Folder, Shift, Enter, Backspace;
  };
  for (const KeyNames& names : {KeyNames{Language::English, "en", "Shift", "Enter", "Backspace"},
                                KeyNames{Language::Spanish, "es", "Mayús", "Intro", "Retroceso"}}) {
    const HelpPage* page = manual.PageAt(names.Folder + "/02-calculator/03-keyboard.md", names.In);
    ASSERT_NE(page, nullptr);
    // What the first cell of each row of the page's table lists, item by item and word by word.
    std::set<QString> listed;
    for (const QString& line : page->Markdown.split('\n')) {
      if (!line.startsWith("| ")) continue;
      QString keys = line.section('|', 1, 1).trimmed().toUpper();
      keys.replace("&LT;", "<").replace("&GT;", ">").replace("\\", "");
      for (const QString& item : keys.split(", ")) {
        listed.insert(item);
        for (const QString& word : item.split(' ')) listed.insert(word);
      }
    }
    for (const calculator::KeyRow& key : calculator::KeyTable()) {
      const QString name = calculator::NameOf(key.Keyboard, Language::English);
      if (name.isEmpty()) continue;
      for (QString shortcut : name.split(' ')) {
        shortcut.replace("SHIFT+", names.Shift.toUpper() + '+')
            .replace("ENTER", names.Enter.toUpper())
            .replace("BACKSPACE", names.Backspace.toUpper());
        EXPECT_TRUE(listed.contains(shortcut)) << page->Path.toStdString() << " does not list "
                                               << shortcut.toStdString() << ", the shortcut of " << key.Name;
      }
    }
  }
}

// In what's-this mode every menu entry and button of every window, as the program wires them, names a topic that the
// manual has.
TEST(HelpTopics, EveryCommandOfEveryWindowHasItsPage) {
  WholeSuite suite;
  ContextHelp& help = suite.Shell.Help;
  // A command that acts instead of explaining itself is let off by the box's last answer, which cancels.
  suite.HandleOtherBoxes = [](WindowDriver& box) {
    QString last;
    for (int index = 0; index < 4; ++index) {
      const auto* button = box.Window().findChild<QWidget*>(ElementName("But1", index));
      if (button && button->isVisible()) last = button->objectName();
    }
    box.Click(last);
  };
  std::set<int> topics;
  for (const Tool tool : kOpenableTools) {
    QPointer<QWidget> window = &suite.Open(tool).Window();
    const QString name = window->objectName();
    std::vector<QPointer<QObject>> commands;
    for (QAction* action : window->findChildren<QAction*>()) {
      if (!action->menu() && !action->isSeparator() && !action->objectName().isEmpty()) commands.emplace_back(action);
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
      if (button->isVisibleTo(window) && !button->objectName().isEmpty()) commands.emplace_back(button);
    }
    for (const QPointer<QObject>& command : commands) {
      if (!window || !command || !window->isVisible()) break;
      help.BeginWhatsThisMode();
      const int before = help.LastTopic();
      if (auto* action = qobject_cast<QAction*>(command)) {
        if (!action->isEnabled()) continue;
        action->trigger();
      } else if (auto* button = qobject_cast<QAbstractButton*>(command)) {
        if (!button->isEnabled()) continue;
        button->click();
      }
      suite.Settle();
      if (command && help.LastTopic() != before) {
        topics.insert(help.LastTopic());
        EXPECT_TRUE(suite.ManualHasTopic(help.LastTopic()))
            << name.toStdString() << ' ' << command->objectName().toStdString() << ": topic " << help.LastTopic();
      }
      help.EndWhatsThisMode();
    }
    if (window && window->isVisible()) suite.Drive(*window).Close();
    suite.Settle();
  }
  EXPECT_GT(topics.size(), 100U);
}

}  // namespace
}  // namespace velquo

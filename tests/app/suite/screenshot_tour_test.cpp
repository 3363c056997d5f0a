#include <iostream>

#include <QDir>
#include <QPixmap>

#include <gtest/gtest.h>

#include "app/suite/whole_suite.h"

namespace velquo {
namespace {

// Not a check: with VELQUO_SCREENSHOTS set to a folder, takes a picture of every window that a user can open, in each
// language, for a person to look at. For a high-density screen run it again with QT_SCALE_FACTOR=2 on a screen as large
// as such screens are: QT_QPA_PLATFORM=offscreen:configfile=tests/app/suite/large_screen.json (the platform's own
// screen is so small that the windows would shrink to fit it).
TEST(ScreenshotTour, PicturesEveryWindow) {
  const QString folder = qEnvironmentVariable("VELQUO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "VELQUO_SCREENSHOTS names no folder";
  QDir().mkpath(folder);
  const char* const languageNames[] = {"es", "en", "fr", "ca"};
  for (const Language language : kLanguages) {
    WholeSuite suite(language, language == Language::English ? '.' : ',');
    for (const Tool tool : kOpenableTools) {
      if (!suite.Shell.Tools.IsRegistered(tool)) continue;
      WindowDriver window = suite.Open(tool);
      suite.Settle();
      const QString name = QStringLiteral("%1/%2-%3")
                               .arg(folder, languageNames[static_cast<int>(language)], window.Window().objectName());
      window.Window().grab().save(name + ".png");
      for (const QString& clipped : window.ClippedTexts())
        std::cout << name.toStdString() << ": " << clipped.toStdString() << "\n";
      if (window.Window().maximumWidth() > window.Window().width()) {
        window.Window().showMaximized();
        suite.Settle();
        window.Window().grab().save(name + "-maximised.png");
        for (const QString& clipped : window.ClippedTexts())
          std::cout << name.toStdString() << " maximised: " << clipped.toStdString() << "\n";
      }
      window.Close();
      suite.Settle();
    }
  }
}

}  // namespace
}  // namespace velquo

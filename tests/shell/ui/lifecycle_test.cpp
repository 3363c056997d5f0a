/*
 * Runs the shell against a simulated desk from start to end and checks what is shown, played,
 * opened and stored. The start tests write a Settings value to disk, call StartUp, and then work
 * the windows by the names of their controls. StartWith and Stored are the two ends of that path:
 * one saves before the start, the other loads afresh from the application folder, so it sees what
 * reached the disk and not what the shell still holds in memory. The control centre tests skip the
 * start and open the window on a new desk.
 */
#include "shell/ui/lifecycle.h"

#include <gmock/gmock.h>

#include "platform/ui/label.h"
#include "platform/ui/placement.h"
#include "support/desk/desk.h"

namespace velquo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The save has to come before StartUp, otherwise the start runs as if no settings existed, which
// is a case with a test of its own. A failed save is reported here, so that it is not mistaken for
// a fault of the start.
WindowDriver StartWith(Desk& desk, const Settings& stored) {
  EXPECT_TRUE(desk.Shell.SettingsFile.SaveSettingsFile(stored));
  StartUp(desk.Shell);
  desk.Settle();
  return desk.Drive(Tool::ControlCentre);
}

Settings Stored(Desk& desk) {
  Settings settings;
  EXPECT_TRUE(SettingsFile(desk.Shell.Session.AppFolder).LoadSettingsFile(settings));
  return settings;
}

// Builds the number from the last character of five picture names, place 4 first because it holds
// the leading digit. A counter of 42 therefore reads as "00042".
QString CounterShown(const WindowDriver& centre) {
  QString digits;
  for (int place = 4; place >= 0; --place)
    digits += centre.Find<Picture>(ElementName("Image1", place)).PictureName().back();
  return digits;
}

TEST(StartUp, CountsTheSessionAndSpeaksTheStoredLanguage) {
  Desk desk;
  WindowDriver centre = StartWith(desk, {.LanguageNumber = 2, .SessionCounter = 41});
  EXPECT_THAT(desk.Boxes, IsEmpty());
  EXPECT_EQ(centre.Window().windowTitle(), " Velquo Orbena  -  Control Center");
  EXPECT_EQ(CounterShown(centre), "00042");
  EXPECT_FALSE(centre.IsVisible("Command11"));

  centre.Close();
  // The start raised the stored 41 by one, and the file holds the 42 that the pictures showed.
  EXPECT_EQ(Stored(desk).SessionCounter, 42);
  EXPECT_THAT(desk.Sounds.Played, ElementsAre("manager.wav", "exit.wav"));
  EXPECT_EQ(desk.Ended, Ending::AfterExitSound);
}

TEST(StartUp, WithoutSettingsReportsItAndRunsOnTheDefaults) {
  Desk desk(Language::Spanish);
  StartUp(desk.Shell);
  desk.Settle();
  ASSERT_EQ(desk.Boxes.size(), 2);
  EXPECT_EQ(desk.Boxes[0].Title, "Velquo Orbena  -  Iniciación");
  EXPECT_EQ(desk.Boxes[1].Title, "Velquo Orbena  -  Aviso de Instalación");
  // Command11 is visible after a start without settings, while the start with stored settings
  // above leaves it hidden.
  EXPECT_TRUE(desk.Drive(Tool::ControlCentre).IsVisible("Command11"));
  EXPECT_EQ(desk.Shell.Settings.ExchangeRate, 166.386);
}

TEST(StartUp, AsksForAnUnknownSystemFamily) {
  Desk desk;
  // The handler is set before StartWith because the question comes up during the start itself.
  // Entry 0 of the list becomes family 1, which leaves 0 free to mean an unknown family.
  desk.HandleBox([](WindowDriver& box) {
    box.Select("mboxlist", 0);
    box.Click("But1(0)");
  });
  StartWith(desk, {.OsFamily = 0, .SessionCounter = 5});
  EXPECT_EQ(desk.Shell.Settings.OsFamily, 1);
}

TEST(StartUp, TheFullCounterIsAnnouncedOnceAndStartsAgain) {
  Desk desk;
  // The start counts 99998 up to 99999, the largest number five digits can show, and one box
  // announces it. Opening the control centre again shows zeros and adds no second box.
  const WindowDriver centre = StartWith(desk, {.SessionCounter = 99998});
  ASSERT_EQ(desk.Boxes.size(), 1);
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::SessionCounterFull));
  desk.Open(Tool::ControlCentre);
  EXPECT_EQ(CounterShown(centre), "00000");
  EXPECT_EQ(desk.Boxes.size(), 1);
}

TEST(ShutDown, ClosesTheToolsAndReportsSettingsThatCannotBeWritten) {
  Desk desk;
  WindowDriver centre = StartWith(desk, {.SessionCounter = 5, .SoundEnabled = false});
  const WindowDriver about = desk.Open(Tool::About);
  // A folder in place of the settings file makes the save fail without any change of access
  // rights. With sound switched off the shell then ends as Orderly, not as AfterExitSound.
  QFile::remove(desk.Shell.SettingsFile.Path());
  QDir().mkdir(desk.Shell.SettingsFile.Path());
  centre.Close();
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::SaveFailed));
  EXPECT_FALSE(about.IsOpen());
  EXPECT_EQ(desk.Ended, Ending::Orderly);
}

TEST(PowerAction, SavesFirstAndEndsOnlyWhenTheComputerAccepts) {
  Desk desk;
  desk.Shell.Settings.VatRate = 21;
  desk.System.AcceptsShutDown = false;
  desk.Shell.RunPowerAction(PowerAction::ShutDown);
  // The rate is on disk although the computer refused to shut down, so the save does not depend on
  // the outcome of the action.
  EXPECT_EQ(Stored(desk).VatRate, 21);
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::NotPossibleNow));
  EXPECT_FALSE(desk.Ended);

  desk.System.AcceptsShutDown = true;
  desk.Shell.RunPowerAction(PowerAction::ShutDown);
  EXPECT_EQ(desk.Ended, Ending::AtOnce);
}

TEST(ControlCentre, ShiftF10StartsTheScreenSaverOnceTheFamilyIsKnown) {
  Desk desk;
  WindowDriver centre = desk.Open(Tool::ControlCentre);
  // Of the three key presses just this first one counts: the second adds Control, and the third
  // comes when the family is 0.
  centre.Press(Qt::Key_F10, Qt::ShiftModifier);
  centre.Press(Qt::Key_F10, Qt::ShiftModifier | Qt::ControlModifier);
  desk.Shell.Settings.OsFamily = 0;
  centre.Press(Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_EQ(desk.System.ScreenSaverStarts, 1);
}

TEST(ControlCentre, OnlyTheExactWordRestoresTheDefaults) {
  Desk desk;
  WindowDriver centre = desk.Open(Tool::ControlCentre);
  desk.Shell.Settings.VatRate = 21;
  // The wrong words come first, while the rate is still 21: a capital letter or a trailing space
  // is enough to be refused. The exact word brings back 16. Each click hides Command11 whatever
  // was typed, hence Shift+F12 at the start of each round.
  for (const auto& [typed, vatRate] : {std::pair{"Restore", 21}, {"restore ", 21}, {"restore", 16}}) {
    centre.Press(Qt::Key_F12, Qt::ShiftModifier);
    centre.Fill("Combo1(0)", typed);
    centre.Click("Command11");
    EXPECT_EQ(desk.Shell.Settings.VatRate, vatRate) << typed;
    EXPECT_FALSE(centre.IsVisible("Command11"));
  }
  centre.Press(Qt::Key_F12, Qt::ShiftModifier);
  centre.Click("Image4");
  EXPECT_TRUE(desk.Shell.Tools.IsShown(Tool::About));
  EXPECT_FALSE(centre.IsVisible("Command11"));
}

TEST(ControlCentre, OpensOnlyWebPagesAndItsOwnReadme) {
  Desk desk;
  WindowDriver centre = desk.Open(Tool::ControlCentre);
  // Neither the path nor the file address gets opened, and the bare host name is given https in
  // front. The list of opened addresses below would show any extra one.
  for (const char* address : {"/bin/sh", "file:///x", "www.velquo.example"}) {
    desk.Shell.Settings.WebAddress = address;
    centre.Click("Command7");
  }
  centre.Click("Command8");
  // The right button asks for help, topic 1095, and opens no page.
  centre.Click("Command7", Qt::RightButton);
  const QString readme = desk.Shell.Session.AppFolder + "leeme.htm";
  EXPECT_THAT(desk.System.OpenedUrls, ElementsAre(QUrl("https://www.velquo.example"), QUrl::fromLocalFile(readme)));
  EXPECT_TRUE(QFile::exists(readme));
  EXPECT_EQ(desk.Shell.Help.LastTopic(), 1095);
}

TEST(ShellWindows, ClipNothingAndHaveTheirHelp) {
  for (const Language language : kLanguages) {
    Desk desk(language);
    for (const Tool tool : {Tool::ControlCentre, Tool::Preferences, Tool::About, Tool::ReportViewer}) {
      EXPECT_THAT(desk.Open(tool).ClippedTexts(), IsEmpty());
    }
    for (const int topic : {1090, 1095, 1200}) EXPECT_TRUE(desk.ManualHasTopic(topic));
  }
}

}  // namespace
}  // namespace velquo

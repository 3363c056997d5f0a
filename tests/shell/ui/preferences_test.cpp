/*
 * Works the preferences window through its named controls and checks what reaches the settings,
 * the language in use and the alarm sound on disk. Edits stay in the window until Command2 saves
 * them, except for preset times, which are in the settings as soon as their box is answered.
 * Typed, pasted and dropped text meets the same key filter. Answers to boxes and file dialogs are
 * queued before the click that brings them up.
 */
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include <gmock/gmock.h>

#include "platform/core/files.h"
#include "support/desk/desk.h"

namespace velquo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Preferences, SaveWritesWhatWasEditedEvenInTheBoxNotYetLeft) {
  Desk desk(Language::Spanish, ',');
  // The copy is taken before the window opens and receives the same changes by hand, so that the
  // comparison at the end covers the whole of Settings and would show a field changed by mistake.
  Settings expected = desk.Shell.Settings;
  WindowDriver window = desk.Open(Tool::Preferences);
  desk.Shell.Settings.CalcMemory[1] = expected.CalcMemory[1] = 7;  // Changed elsewhere meanwhile.
  window.Select("List5", 1);
  window.Select("List1", 2);
  window.Select("List2", 2);
  window.Fill("Text1", "EUR");
  EXPECT_EQ(window.Text("Label1(0)"), "1 eur =");
  window.Fill("Text3", "1x2");
  window.Click("Check7");
  window.Click("Option1(2)");
  // The point becomes the comma of this desk, and the comma typed after it is dropped as a second
  // separator. What remains is 12,5, stored as 12.5.
  window.Fill("valor", "12.,5");
  // Calling click() on the button leaves the focus where it is, so the rate box has not been left
  // when the save reads it.
  window.Find<QAbstractButton>("Command2").click();

  expected.LanguageNumber = 2;
  expected.MessageAutoCloseDelay = 2;
  expected.AlarmDuration = 3;
  expected.CurrencyName1 = "eur";
  expected.SessionCounter = 12;
  expected.LargeDisplayEnabled = true;
  expected.AlarmSoundFile = "alarma3.wav";
  expected.ExchangeRate = 12.5;
  // CalcMemory[1] was changed after the window had opened and is still 7, so saving does not write
  // back the state of the opening.
  EXPECT_TRUE(desk.Shell.Settings == expected);
  EXPECT_EQ(desk.Shell.Session.UserLocale.TextLanguage, Language::English);
  EXPECT_THAT(desk.Sounds.Played, ElementsAre("alarma1.wav", "alarma3.wav"));
}

TEST(Preferences, AnUnreadableNumberGivesTheOldOneBack) {
  Desk desk;
  desk.Shell.Settings.SessionCounter = 42;
  WindowDriver window = desk.Open(Tool::Preferences);
  window.Fill("Text3", "");
  // This exponent lies beyond the range of a double, so the text counts as unreadable just like
  // the empty one above. Leaving the box brings back the number in the settings.
  window.Fill("valor", "1e999");
  window.Press(Qt::Key_Tab);
  EXPECT_EQ(window.Text("Text3"), "42");
  EXPECT_EQ(window.Text("valor"), "166.386");
}

TEST(Preferences, TheOriginalsChangeNothingUntilTheyAreSaved) {
  Desk desk(Language::English);
  Settings& settings = desk.Shell.Settings;
  // One statement sets the path in the settings and creates the empty file there, before the
  // window opens and shows Check6 ticked.
  WriteFileAtomically(settings.CalendarDataFile = desk.DataFile("events.age"), "");
  settings.LoadCalendarFileAtStart = true;
  settings.ScientificMode = false;
  settings.SessionCounter = 9;
  const Settings before = settings;
  // The order of the buttons matters. In the first round Command3 leaves the window without
  // saving, and the comparison at the top of the second round proves that the originals loaded by
  // Command1 had no effect. The second round saves them.
  for (const char* button : {"Command3", "Command2"}) {
    EXPECT_TRUE(settings == before);
    EXPECT_EQ(desk.Shell.Session.UserLocale.TextLanguage, Language::English);
    WindowDriver window = desk.Open(Tool::Preferences);
    EXPECT_TRUE(window.IsChecked("Check6"));
    window.Click("Command1");
    window.Click(button);
  }
  EXPECT_EQ(desk.Shell.Session.UserLocale.TextLanguage, Language::Spanish);
  EXPECT_TRUE(settings.ScientificMode && settings.MenuColorEffects && !settings.LoadCalendarFileAtStart);
  EXPECT_EQ(settings.EquationSolveMode, 0);
  // The originals leave the session counter as it was.
  EXPECT_EQ(settings.SessionCounter, 9);
}

TEST(Preferences, SavingAnUnknownLanguageGivesSpanish) {
  Desk desk(Language::French);
  // No language has the number 0. Saving then switches to Spanish and does not keep the French
  // that was in use.
  desk.Shell.Settings.LanguageNumber = 0;
  desk.Open(Tool::Preferences).Click("Command2");
  EXPECT_EQ(desk.Shell.Session.UserLocale.TextLanguage, Language::Spanish);
}

TEST(Preferences, ACancelledProcessorChangeSavesNothing) {
  Desk desk;
  // The armed alarm is what makes the save ask about the processor change.
  desk.Shell.Session.AlarmArmedState = AlarmState::AlarmArmed;
  WindowDriver window = desk.Open(Tool::Preferences);
  window.Click("Check2");
  window.Click("Check4");
  desk.AnswerBox(1);
  window.Click("Command2");
  EXPECT_TRUE(desk.LastBoxText().contains("tendrá que volver a Programarla"));
  // Cancelling unticks Check2 again and holds back the other edits too, here the colour effects of
  // Check4.
  EXPECT_FALSE(window.IsChecked("Check2") || desk.Shell.Settings.MenuColorEffects);

  // Check4 is not clicked a second time: its tick survived the cancelled save and is stored now.
  window.Click("Check2");
  window.Click("Command2");
  EXPECT_TRUE(desk.Shell.Settings.OldCpuClass && desk.Shell.Settings.MenuColorEffects);
}

TEST(Preferences, APresetTakesOnlyATimeOfDayAndOnlyThenCanBeTheDefault) {
  Desk desk;
  WindowDriver window = desk.Open(Tool::Preferences);
  window.Click("Check3(0)");
  // Preset 0 has no time yet, so it cannot become the default and the tick stays with preset 4.
  EXPECT_TRUE(window.IsChecked("Check3(4)") && !window.IsChecked("Check3(0)"));

  // Three answers are queued for one click, since the question returns until it gets a time of
  // day. The date is refused, 24:00 lies past the end of the day, and 7:30 is taken.
  for (const char* typed : {"25/12/2024", "24:00", "7:30"}) desk.AnswerBoxWith(typed);
  window.Click("Text4(0)");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::InvalidTimeTryAgain));
  window.Click("Check3(0)");
  EXPECT_TRUE(window.IsChecked("Check3(0)") && !window.IsChecked("Check3(4)"));

  desk.AnswerBox(2);
  window.Click("Text4(1)");
  EXPECT_THAT(desk.Shell.Settings.AlarmPresetTimes, ElementsAre("7:30", "", "", "", ""));
}

TEST(Preferences, APresetTimeIsKeptWithTwoDigitMinutesAndSeconds) {
  Desk desk;
  WindowDriver window = desk.Open(Tool::Preferences);
  desk.AnswerBoxWith("7:5");
  window.Click("Text4(0)");
  desk.AnswerBoxWith(" 1:2:3 ");
  window.Click("Text4(1)");
  // Spaces around the time are cut off, and minutes and seconds are padded to two digits while the
  // hour stays as typed: " 1:2:3 " becomes "1:02:03".
  EXPECT_THAT(desk.Shell.Settings.AlarmPresetTimes, ElementsAre("7:05", "1:02:03", "", "", ""));
  EXPECT_EQ(window.Text("Text4(1)"), "1:02:03");
}

// Pasted and dropped text goes through the box's key filter, character by character, as if it had been typed.
TEST(Preferences, PastedOrDroppedTextMeetsTheFilterOfTheKeys) {
  Desk desk(Language::Spanish, ',');
  WindowDriver window = desk.Open(Tool::Preferences);
  const auto paste = [&](const char* box, const char* text) {
    window.Fill(box, "");
    QGuiApplication::clipboard()->setText(text);
    window.Press(Qt::Key_V, Qt::ControlModifier);
    return window.Text(box);
  };
  EXPECT_EQ(paste("valor", "-5"), "5");
  // The first point becomes the comma, the second is dropped and so is the plus sign, but the
  // exponent letter stays.
  EXPECT_EQ(paste("valor", "1.2.3e+2"), "1,23e2");
  EXPECT_EQ(paste("Text3", "1 2-a3\n4"), "1234");

  // The same through the box's own popup menu.
  auto& counter = window.Find<QLineEdit>("Text3");
  counter.clear();
  QGuiApplication::clipboard()->setText("4x2");
  // The timer has to be set before the menu opens: sendEvent below does not return until the menu
  // is closed, so this code runs inside the menu's own event loop.
  QTimer::singleShot(0, [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    const QString pasteKeys = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu->actions()) {
      // The entry is found by its shortcut, which stands after a tab in the action text, so the
      // search does not depend on the wording of the menu.
      if (action->text().endsWith('\t' + pasteKeys)) action->trigger();
    }
    menu->close();
  });
  QContextMenuEvent popup(QContextMenuEvent::Mouse, {2, 2}, counter.mapToGlobal(QPoint(2, 2)));
  QCoreApplication::sendEvent(&counter, &popup);
  EXPECT_EQ(counter.text(), "42");

  auto& rate = window.Find<QLineEdit>("valor");
  rate.setText("7");
  QMimeData dropped;
  dropped.setText("-0.5");
  // This point lies at the right edge, so the text lands behind the 7. With the minus sign dropped
  // and the point turned into a comma, "7" and "-0.5" give "70,5".
  const QPoint end(rate.width() - 2, rate.height() / 2);
  QDragEnterEvent enter(end, Qt::CopyAction, &dropped, Qt::LeftButton, {});
  QCoreApplication::sendEvent(&rate, &enter);
  QDropEvent drop(end, Qt::CopyAction, &dropped, Qt::LeftButton, {});
  QCoreApplication::sendEvent(&rate, &drop);
  EXPECT_EQ(rate.text(), "70,5");
  window.Find<QAbstractButton>("Command2").click();
  EXPECT_EQ(desk.Shell.Settings.ExchangeRate, 70.5);
}

TEST(Preferences, OnlyARealSoundReplacesTheOwnAlarmSound) {
  Desk desk;
  const QString sounds = desk.Shell.Session.SoundFolder();
  const auto read = [&](const char* name) { return ReadWholeFile(sounds + name, 1 << 24); };
  const QByteArray before = read("alarma6.wav");
  WriteFileAtomically(desk.DataFile("text.wav"), "no sound");
  WindowDriver window = desk.Open(Tool::Preferences);
  // Three refusals, each with its own error: contents that are no sound, a wrong file ending
  // (song.mp3 is never even created here), and the target file itself. After each one the old
  // alarm sound must be unchanged byte for byte.
  const std::pair<QString, ErrorCode> kRefused[] = {{desk.DataFile("text.wav"), ErrorCode::SoundFileDamaged},
                                                    {desk.DataFile("song.mp3"), ErrorCode::WrongTypeToOpen},
                                                    {sounds + "alarma6.wav", ErrorCode::CopyOntoItself}};
  for (const auto& [path, error] : kRefused) {
    desk.Dialogs.NextFile = path;
    window.Click("Command4");
    EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(error));
    EXPECT_TRUE(read("alarma6.wav") == before);
  }
  desk.Dialogs.NextFile = sounds + "tic.wav";
  window.Click("Command4");
  window.Click("Command2");
  // The chosen sound is copied over alarma6.wav, so the settings name that file and not tic.wav.
  EXPECT_TRUE(read("alarma6.wav") == read("tic.wav"));
  EXPECT_EQ(desk.Shell.Settings.AlarmSoundFile, "alarma6.wav");
}

TEST(Preferences, TheCalendarLoadsAtStartOnlyWithAFile) {
  Desk desk;
  WindowDriver window = desk.Open(Tool::Preferences);
  window.Click("Check6");
  EXPECT_FALSE(window.IsChecked("Check6"));

  // The assignment yields the queued path, which is then used to create the file, so the dialog
  // returns a file that exists.
  WriteFileAtomically(*(desk.Dialogs.NextFile = desk.DataFile("mine.age")), "");
  window.Click("Command5");
  window.Click("Check6");
  EXPECT_EQ(window.Text("Label2"), "mine.age");
  EXPECT_TRUE(window.IsChecked("Check6"));

  // A second click on Command5 drops the file, and the tick that depends on it goes too.
  window.Click("Command5");
  EXPECT_EQ(window.Text("Label2"), "");
  EXPECT_FALSE(window.IsChecked("Check6"));
  EXPECT_THAT(desk.Boxes, IsEmpty());
}

}  // namespace
}  // namespace velquo

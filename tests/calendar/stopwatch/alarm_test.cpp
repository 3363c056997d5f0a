/*
 * Works the stopwatch window's alarm, shutdown and screen saver as a user would, on a simulated
 * clock. Arm sets a target and accepts it, then Pass or PassTo moves the clock and ticks each
 * running timer once, so a jump of hours is a single late tick. The results are read from beeps,
 * message boxes, shutdown requests and the armed state in the session. Answers to boxes have to be
 * queued on the desk before the step that opens the box.
 */
#include <QApplication>
#include <QCloseEvent>
#include <QScrollBar>

#include "calendar/stopwatch/stopwatch_desk.h"

namespace velquo::stopwatch {
namespace {

// Check1 selects the alarm and Check3 the power action. Check2, used by name below, makes the
// alarm repeat.
constexpr char kAlarm[] = "Check1";
constexpr char kPower[] = "Check3";

// Splits the time at its colons into the three boxes, so "7:30:0" gives 7, 30 and 0. The tick is
// clicked only when it is off, because a second click would clear it. Command4 accepts the target.
void Arm(WindowDriver& window, const QString& tick, const QString& time) {
  for (int field = 0; field < 3; ++field) window.Fill(ElementName("Text1", field), time.section(':', field, field));
  if (!window.IsChecked(tick)) window.Click(tick);
  window.Click("Command4");
}

class Alarms : public testing::Test {
 protected:
  // A new window picks up settings and a clock that the test changed after the first one was
  // opened.
  void Reopen() {
    window.Close();
    window = desk.OpenStopwatch();
  }
  // Up is a subtraction because the top of a vertical scroll bar is its minimum.
  void Step(const QString& spinner, bool up) {
    window.Find<QScrollBar>(spinner).triggerAction(up ? QScrollBar::SliderSingleStepSub
                                                      : QScrollBar::SliderSingleStepAdd);
  }
  QString Target() const {
    return window.Text("Text1(0)") + ':' + window.Text("Text1(1)") + ':' + window.Text("Text1(2)");
  }
  // Kept in the session and not in the window, so it can still be read after the window has
  // closed.
  AlarmState Armed() const { return desk.Shell.Session.AlarmArmedState; }
  // Arming minimises the window, so a visible label is not enough: the warning must also have
  // restored the window.
  bool IsWarning() const { return window.IsVisible("Label13") && !window.Window().isMinimized(); }

  StopwatchDesk desk;
  WindowDriver window = desk.OpenStopwatch();
};

TEST_F(Alarms, ASingleAlarmRingsEvenIfLateAndClosesTheWindow) {
  desk.Shell.Settings.AlarmDuration = 3;
  Arm(window, kAlarm, "7:30:0");
  EXPECT_EQ(Armed(), AlarmState::AlarmArmed);
  EXPECT_EQ(window.Window().windowTitle(), "Alarma:  07:30:00");
  // The desk starts at 10:30:00, so 07:30:00 is reached on the next day.
  desk.PassTo("07:29:59");
  EXPECT_EQ(desk.System.Beeps, 0);

  // One tick at 09:29:59, almost two hours late. The box still names 07:30:00, and the sound plays
  // as many times as AlarmDuration says.
  desk.Pass(2h);
  ASSERT_EQ(desk.Boxes.size(), 1);
  EXPECT_EQ(desk.LastBoxText().simplified(), "¡¡¡ ALARMA !!! 07:30:00 ¿ Que tenías pensado hacer ?");
  EXPECT_EQ(desk.Sounds.Played, QStringList(3, "alarma1.wav"));
  EXPECT_FALSE(window.IsOpen());
  EXPECT_EQ(Armed(), AlarmState::NothingArmed);
}

TEST_F(Alarms, RepeatsThroughMidnightAndSkipsWhatWasMissed) {
  window.Click("Check2");
  Arm(window, kAlarm, "23:30:00");
  // Each pair is the time now and the next target, half an hour apart. At 03:10:00 the targets
  // from 00:30:00 to 03:00:00 are past: there is one ring for all of them, and the next is
  // 03:30:00.
  const std::pair<const char*, const char*> kRings[] = {
      {"23:30:00", "00:00:00"}, {"00:00:00", "00:30:00"}, {"03:10:00", "03:30:00"}};
  for (int rings = 0; const auto& [now, next] : kRings) {
    desk.PassTo(now);
    // A second tick shortly after the ring must not ring again.
    desk.Pass(100ms);
    EXPECT_EQ(desk.System.Beeps, ++rings);
    EXPECT_TRUE(desk.LastBoxText().endsWith(QString("hacer ?  ") + next));
    EXPECT_EQ(Target(), next);
    EXPECT_EQ(window.Window().windowTitle(), QString("Alarma:  ") + next);
  }
}

TEST_F(Alarms, RingsOnceAndInABoxOfItsOwnWhileAQuestionIsOpen) {
  Arm(window, kAlarm, "11:00:00");
  // Handlers run in the order queued. The first reaches the alarm time while the question is open,
  // so the alarm's box opens on top of it and is served by the second handler, which ticks once
  // more.
  desk.HandleBox([this](WindowDriver& question) {
    desk.PassTo("11:00:00");
    question.Click("But1(1)");
  });
  desk.HandleBox([this](WindowDriver& alarm) {
    desk.Pass(1s);
    alarm.Click("But1(0)");
  });
  // The question still returns its own answer, button 1, and the two ticks gave one beep.
  EXPECT_EQ(desk.Shell.Boxes.ShowMessageBox({.Text = "?", .Buttons = ButtonSet::YesNo}).MessageBoxResult, 1);
  EXPECT_EQ(desk.System.Beeps, 1);
}

TEST_F(Alarms, FollowsAClockThatIsSetBackByDays) {
  Arm(window, kAlarm, "11:00:00");
  // A target held as a full date would now lie three days ahead, and the alarm would stay silent
  // at the next 11:00:00.
  desk.System.SetNow(desk.System.Now().addDays(-3));
  desk.Pass(1s);
  desk.PassTo("11:00:00");
  EXPECT_EQ(desk.System.Beeps, 1);
}

TEST_F(Alarms, WarnsFromTheMinuteBeforeAndThenShutsDown) {
  struct Case {
    const char *Target, *LastQuiet, *SecondsLeft;
  };
  // The warning begins at the start of the minute before the target's: for 12:00:30 that is
  // 11:59:00, with 90 seconds left, and for 00:00:00 it is 23:59:00, with 60.
  for (const Case& row : {Case{"12:00:30", "11:58:59", "90"}, Case{"00:00:00", "23:58:59", "60"}}) {
    Reopen();
    // The desk is shared by both rows, so the count has to start again.
    desk.System.ShutDownRequests = 0;
    window.Click("Option1(1)");
    window.Click("Option1(0)");
    Arm(window, kPower, row.Target);
    EXPECT_EQ(window.Window().windowTitle(), QString("Apagado:  ") + row.Target);
    desk.PassTo(row.LastQuiet);
    EXPECT_FALSE(IsWarning());
    desk.Pass(1s);
    EXPECT_TRUE(IsWarning());
    EXPECT_EQ(window.Text("Label18"), row.SecondsLeft);

    // What was accepted is what happens, and what the warning says.
    window.Click("Option1(1)");
    desk.Pass(1s);
    EXPECT_EQ(window.Text("Label11"), "para que se apague el ordenador.");
    EXPECT_EQ(desk.System.ShutDownRequests, 0);
    desk.PassTo(row.Target);
    EXPECT_EQ(desk.System.ShutDownRequests, 1);
  }
  EXPECT_EQ(desk.Ended, Ending::AtOnce);
  EXPECT_TRUE(QFile::exists(desk.Shell.SettingsFile.Path()));
}

// The timer fires while the user works elsewhere; the box still names the stopwatch and its work.
TEST_F(Alarms, ARefusedShutdownIsTitledWithTheStopwatchWhereverTheUserIs) {
  desk.System.AcceptsShutDown = false;
  Arm(window, kPower, "12:00:00");
  desk.Open(Tool::Preferences);
  desk.PassTo("12:00:00");
  ASSERT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::NotPossibleNow));
  EXPECT_EQ(desk.Boxes.back().Title, "Velquo  -  Tempiva  -  Apagado");
}

TEST_F(Alarms, AMissedShutdownWaitsADayAndARefusedOneDisarms) {
  desk.System.AcceptsShutDown = false;
  Arm(window, kPower, "12:00:00");
  desk.PassTo("11:59:30");
  // This tick comes 61 seconds after the target, which is too late to act on.
  desk.PassTo("12:01:01");
  EXPECT_EQ(desk.System.ShutDownRequests, 0);
  EXPECT_FALSE(IsWarning());

  // Almost a day later, 60 seconds after the target, which is still in time. A refused request
  // then disarms the window but does not end the program.
  desk.PassTo("12:01:00");
  EXPECT_EQ(desk.System.ShutDownRequests, 1);
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::NotPossibleNow));
  EXPECT_EQ(Armed(), AlarmState::NothingArmed);
  EXPECT_FALSE(desk.Ended);
}

TEST_F(Alarms, TheScreenSaverStartsOnceAndTheClockGoesOn) {
  desk.Shell.Settings.OsFamily = 1;
  Reopen();
  window.Click("Option1(1)");
  Arm(window, kPower, "10:31:00");
  // The warning for 10:31:00 is due from 10:30:00, the desk's starting time, so one tick without
  // any time passing brings it up.
  desk.Pass(0s);
  EXPECT_EQ(window.Text("Label15"), "Suspender");
  EXPECT_TRUE(window.Text("Label11").contains("Suspensión"));
  desk.Pass(1min);
  EXPECT_EQ(Armed(), AlarmState::NothingArmed);
  EXPECT_FALSE(window.IsChecked(kPower) || IsWarning());
  // Passes the target's time of day again, to show that it was disarmed and not left for the next
  // day.
  desk.Pass(24h + 1s);
  EXPECT_EQ(window.Text("lblTime"), "10:31:01");
  EXPECT_EQ(desk.System.ScreenSaverStarts, 1);
  EXPECT_EQ(desk.System.ShutDownRequests, 0);
}

TEST_F(Alarms, ClosingDisarmsBeforeItSaysSo) {
  bool isIndicatorOn = false;
  desk.Shell.Links.RefreshCalculatorAlarmIndicator = [&] { isIndicatorOn = Armed() != AlarmState::NothingArmed; };
  Arm(window, kPower, "10:35:00");
  EXPECT_TRUE(isIndicatorOn);
  desk.HandleBox([this](WindowDriver& box) {
    // The target time arrives while the message is still open. If disarming came after the
    // message, this tick would shut the computer down.
    desk.PassTo("10:35:00");
    box.Click("But1(0)");
  });
  Reopen();
  EXPECT_EQ(desk.LastBoxText(), "Alarma / Apagado Desactivados.");
  EXPECT_EQ(desk.System.ShutDownRequests, 0);
  EXPECT_FALSE(isIndicatorOn);

  // With nothing ticked, Command4 just closes the window, and the number of boxes stays at one.
  window.Click("Command4");
  EXPECT_FALSE(window.IsOpen());
  EXPECT_EQ(desk.Boxes.size(), 1);
}

TEST_F(Alarms, ClosedFromItsFrameWhileMinimisedItComesBackFirst) {
  Arm(window, kAlarm, "11:00:00");
  ASSERT_TRUE(window.Window().isMinimized());
  // Starts as true so that the test also fails if the box never opens. Both values are taken
  // inside the handler, because the window is gone afterwards.
  bool wasMinimised = true;
  QString caption;
  desk.HandleBox([&](WindowDriver& box) {
    wasMinimised = window.Window().isMinimized();
    caption = window.Window().windowTitle();
    box.Click("But1(0)");
  });
  QCloseEvent close;
  QApplication::sendEvent(&window.Window(), &close);
  EXPECT_TRUE(close.isAccepted());
  EXPECT_FALSE(wasMinimised);
  EXPECT_EQ(caption, " VLq  -  Tempiva");
  EXPECT_FALSE(window.IsOpen());
  EXPECT_EQ(Armed(), AlarmState::NothingArmed);
}

TEST_F(Alarms, AnInvalidTargetResetsOnlyTheBoxes) {
  window.Choose("menutiempo1(3)");
  Arm(window, kAlarm, "11:00:00");
  for (const char* pasted : {"ab", "75", "-1"}) {
    desk.Boxes.clear();
    window = desk.OpenStopwatch();
    // QLineEdit::setText bypasses any validator, so text that could not be typed reaches Command4.
    window.Find<QLineEdit>("Text1(1)").setText(pasted);
    window.Click("Command4");
    EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::InvalidAlarmTime));
    EXPECT_EQ(Target(), "10:30:00");
  }
  EXPECT_FALSE(window.IsChecked("menutiempo1(1)"));
  // The refused targets left the alarm accepted earlier armed.
  desk.PassTo("11:00:00");
  EXPECT_EQ(desk.System.Beeps, 1);
}

TEST_F(Alarms, TheSpinnerStepsTheClickedBoxAndWrapsAround) {
  window.Click("alarfav(1)");
  // Until a box is clicked the spinner moves the hours, which wrap from 23 to 00 and back.
  for (const auto& [up, target] : {std::pair(true, "23:30:40"), {true, "00:30:40"}, {false, "23:30:40"}}) {
    Step("VScroll1", up);
    EXPECT_EQ(Target(), target);
  }
  window.Click("Text1(1)");
  window.Type("7x5");
  EXPECT_EQ(Target(), "23:00:40");
  // Minutes go from 00 to 59 without taking an hour away.
  Step("VScroll1", false);
  window.Click("Text1(0)");
  EXPECT_EQ(Target(), "23:59:40");

  window.Fill("Text1(2)", "");
  window.Fill("Text1(1)", "5");
  window.Press(Qt::Key_Tab);
  // Filling other boxes and pressing Tab does not redirect the spinner: it still steps the hours,
  // clicked last. The empty seconds become 00 and the 5 becomes 05.
  Step("VScroll1", false);
  EXPECT_EQ(Target(), "22:05:00");
}

TEST_F(Alarms, AnIntervalTicksTheRepeatWhichExcludesThePowerAction) {
  window.Click(kPower);
  window.Fill("Text2", "0");
  EXPECT_EQ(window.Text("Text2"), "1");
  EXPECT_TRUE(window.IsChecked("Check2"));
  EXPECT_FALSE(window.IsChecked(kPower));
  window.Type("998");
  Step("VScroll2", true);
  Arm(window, kAlarm, "11:00:00");
  desk.PassTo("11:00:00");
  // 998 and one step up make 999 minutes, or 16 h 39 min, and 11:00:00 plus that is 03:39:00 on
  // the next day.
  EXPECT_EQ(Target(), "03:39:00");

  window = desk.OpenStopwatch();
  window.Click(kPower);
  EXPECT_FALSE(window.IsChecked(kAlarm) || window.IsChecked("Check2"));
}

TEST_F(Alarms, OffersToDefineAPresetThatIsEmptyOrDamaged) {
  desk.Shell.Settings.AlarmPresetTimes[2] = "99:99";
  // The damaged preset is also the default, so the window has to open with the current time
  // instead.
  desk.Shell.Settings.DefaultAlarmIndex = 2;
  Reopen();
  desk.AnswerBox(1);
  window.Click("alarfav(0)");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::PresetAlarmNotSet));
  EXPECT_EQ(Target(), "10:30:00");

  desk.AnswerBox(0);
  // Answers are used in order: yes to defining the preset, then its time. It is stored as typed
  // and becomes 06:45:00 when the window reads it.
  desk.AnswerBoxWith("6:45");
  window.Click("alarfav(2)");
  EXPECT_EQ(desk.Shell.Settings.AlarmPresetTimes[2], "6:45");
  desk.Pass(7s);
  window.Click("alarfav(4)");
  EXPECT_EQ(Target(), "10:30:07");
  Reopen();
  EXPECT_EQ(Target(), "06:45:00");
}

TEST_F(Alarms, ASlowComputerWorksToTheMinute) {
  desk.Shell.Settings.OldCpuClass = true;
  desk.Pass(20s);
  Reopen();
  EXPECT_FALSE(window.IsEnabled("Text1(2)") || window.IsEnabled("menutiempo1(4)"));
  EXPECT_EQ(Target(), "10:30:00");
  window.Click("Check2");
  window.Click(kAlarm);
  window.Click("Command4");
  // The clock is already past 10:30:20, yet the target 10:30:00 rings because the whole minute
  // counts. The second tick in that minute must not ring again.
  desk.Pass(1s);
  desk.Pass(1s);
  EXPECT_EQ(desk.System.Beeps, 1);
}

TEST(StopwatchWindow, NoTextIsClipped) {
  for (const Language language : kLanguages) {
    for (const int osFamily : {1, 2}) {
      StopwatchDesk desk(language);
      desk.Shell.Settings.OsFamily = osFamily;
      desk.System.SetUptime(123 * 24h);
      WindowDriver window = desk.OpenStopwatch();
      window.Click("Option1(1)");
      // Puts long texts on screen at once: an uptime of three-digit days, and a warning that is
      // already due with 119 seconds left.
      Arm(window, kPower, "10:31:59");
      desk.Pass(0s);
      for (int mode = 1; mode <= 6; ++mode) {
        window.Choose(ElementName("menutiempo1", mode));
        EXPECT_EQ(window.ClippedTexts(), QStringList());
      }
      window.Click("crono1(4)");
      EXPECT_EQ(window.ClippedTexts(), QStringList());
    }
  }
}

}  // namespace
}  // namespace velquo::stopwatch

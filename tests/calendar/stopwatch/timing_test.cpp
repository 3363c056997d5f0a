/*
 * Takes the stopwatch window through its clock, uptime, timing, countdown and laps, on a clock
 * that the tests move by hand. A click takes no time and PressAndPass lets time go by after it, so
 * each expected reading is the sum of the stretches in which the stopwatch ran. Laps come from
 * stopping or splitting and go on to the list, the file and the printout.
 */
#include <QDir>
#include <QMenu>

#include "calendar/core/stopwatch/lap_times.h"
#include "calendar/stopwatch/stopwatch_desk.h"
#include "platform/core/files.h"
#include "support/sheets/plain_text.h"

namespace velquo::stopwatch {
namespace {

constexpr char kStart[] = "crono1(0)";
// Stop and split are toggles: a second press resumes or releases the reading.
constexpr char kStop[] = "crono1(1)";
constexpr char kSplit[] = "crono1(2)";
constexpr char kReset[] = "crono1(3)";
constexpr char kLaps[] = "crono1(4)";

class Timing : public testing::Test {
 protected:
  // The answer is queued first because choosing the mode opens the box that asks for the duration.
  void ChooseCountdown(const QString& duration, int mode = 5) {
    desk.AnswerBoxWith(duration);
    window.Choose(ElementName("menutiempo1", mode));
  }
  void PressAndPass(const QString& key, std::chrono::milliseconds time) {
    window.Click(key);
    desk.Pass(time);
  }
  // Leaves the laps 00:00:12 and 00:01:23. Stopping records the first, the next press resumes, and
  // the split after another 71 seconds records the total of 83.
  void TakeTwoLaps() {
    window.Choose("menutiempo1(3)");
    PressAndPass(kStart, 12s);
    window.Click(kStop);
    PressAndPass(kStop, 71s);
    window.Click(kSplit);
  }
  QString Reading() const { return window.Text("lblAux"); }

  StopwatchDesk desk;
  WindowDriver window = desk.OpenStopwatch();
};

TEST_F(Timing, ShowsTheClockAndAnUptimeThatNeverWraps) {
  EXPECT_EQ(window.Text("lblTime"), "10:30:00");
  desk.PassTo("23:04:05");
  EXPECT_EQ(window.Text("lblTime"), "23:04:05");

  window.Choose("menutiempo1(2)");
  EXPECT_FALSE(window.IsVisible("lblTime") || window.IsVisible(kStart) || window.IsChecked("menutiempo1(1)"));
  // Days, hours, minutes and seconds, with fractions cut off: 53 h is 2 days and 5 h, and 9999 ms
  // shows as 09. Fifty days is more than a 32-bit count of milliseconds can hold, about 49.7.
  const std::pair<std::chrono::milliseconds, const char*> kCases[] = {
      {53h + 7min + 9999ms, "02:05:07:09"}, {50 * 24h, "50:00:00:00"}, {124 * 24h - 1ms, "123:23:59:59"}};
  for (const auto& [uptime, text] : kCases) {
    desk.System.SetUptime(uptime);
    desk.Pass(0s);
    EXPECT_EQ(Reading(), text);
  }
}

TEST_F(Timing, DoesNotDriftWithStopsOrClockChanges) {
  window.Choose("menutiempo1(3)");
  PressAndPass(kStart, 650ms);
  for (int run = 2; run <= 5; ++run) {
    PressAndPass(kStop, 7300ms);
    PressAndPass(kStop, 650ms);
  }
  // Five runs of 650 ms make 3250 ms. Rounding each run to whole seconds would give 5, and cutting
  // each would give 0.
  EXPECT_EQ(Reading(), "00:00:03");

  desk.System.SetNow(desk.System.Now().addSecs(-5000));
  // With the 3250 ms from before this makes 25 h and 3999 ms, one short of the next second.
  // Setting the clock back must not show in it.
  desk.Pass(25h + 749ms);
  EXPECT_EQ(Reading(), "25:00:03");
  desk.Pass(1ms);
  EXPECT_EQ(Reading(), "25:00:04");
}

TEST_F(Timing, ASplitHoldsOnlyTheReading) {
  window.Choose("menutiempo1(4)");
  // A split before the start does nothing and leaves no lap.
  PressAndPass(kSplit, 1s);
  PressAndPass(kStart, 1300ms);
  PressAndPass(kSplit, 5s);
  EXPECT_EQ(Reading() + ' ' + window.Text("Label19"), "00:00:01 30");
  PressAndPass(kSplit, 79ms);
  window.Click(kStop);
  // The time ran on behind the held reading: 1300 + 5000 + 79 ms is 6379, cut to 6.37. Releasing
  // the split records nothing.
  EXPECT_EQ(window.Rows("List1"), QStringList({"  00:00:01  30", "  00:00:06  37"}));

  PressAndPass(kReset, 1s);
  EXPECT_EQ(Reading() + ' ' + window.Text("Label19"), "00:00:00 00");
}

TEST_F(Timing, StartingAgainFreesTheKeyThatAHoldDisabled) {
  window.Choose("menutiempo1(3)");
  window.Click(kStart);
  for (const auto& [held, other] : {std::pair(kStop, kSplit), std::pair(kSplit, kStop)}) {
    PressAndPass(held, 9s);
    EXPECT_FALSE(window.IsEnabled(other));
    // Start during a hold begins a new run from zero, so the 2 seconds do not add to the earlier
    // time.
    PressAndPass(kStart, 2s);
    EXPECT_TRUE(window.IsEnabled(other));
    EXPECT_EQ(Reading(), "00:00:02");
  }
}

TEST_F(Timing, AsksForACountdownUntilItIsValidOrCancelled) {
  // This answer is taken first and refused. The 0:2 queued next is accepted as hours and minutes,
  // and stands as typed until a reset shows 00:02:00.
  desk.AnswerBoxWith("25:00:00");
  ChooseCountdown("0:2");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::InvalidTimeTryAgain));
  EXPECT_EQ(desk.Boxes.back().InputPreset, "00:02:00");
  EXPECT_EQ(Reading(), "0:2");
  window.Click(kReset);
  EXPECT_EQ(Reading(), "00:02:00");

  // Cancelling goes back to the clock, mode 1, and not to the countdown that was set before.
  desk.AnswerBox(1);
  window.Choose("menutiempo1(6)");
  EXPECT_EQ(window.Text("Label2"), "Hora Actual");
  EXPECT_TRUE(window.IsChecked("menutiempo1(1)") && window.IsVisible("lblTime"));
  EXPECT_FALSE(window.IsVisible(kStart));
}

TEST_F(Timing, ACountdownRoundsUpAndShowsItsZeroForAMoment) {
  ChooseCountdown("0:0:3");
  // 2001 ms are left, shown as 3 because a countdown rounds up.
  PressAndPass(kStart, 999ms);
  EXPECT_EQ(Reading(), "00:00:03");
  PressAndPass(kStop, 1h);
  window.Click(kStop);
  // After 2000 ms one millisecond is left and shows as 1. The zero then stays for two seconds
  // before the full duration returns. The hour spent stopped does not count.
  const std::pair<std::chrono::milliseconds, const char*> kSteps[] = {
      {2000ms, "00:00:01"}, {1ms, "00:00:00"}, {1999ms, "00:00:00"}, {1ms, "00:00:03"}};
  for (const auto& [time, text] : kSteps) {
    desk.Pass(time);
    EXPECT_EQ(Reading(), text);
  }
  // Mode 5 ends in silence, while mode 6 in the next test beeps and plays the sound.
  EXPECT_TRUE(desk.Sounds.Played.isEmpty());
}

TEST_F(Timing, ACountdownEndsDuringASplitAndItsEndSparesTheNextRun) {
  ChooseCountdown("0:1", 6);
  PressAndPass(kStart, 5s);
  // The split records 55 seconds left and holds the reading, and the end comes in the ten minutes
  // after it. The end must release the hold and enable the stop key again.
  PressAndPass(kSplit, 10min);
  desk.Pass(10ms);
  EXPECT_EQ(Reading(), "00:00:00");
  EXPECT_TRUE(window.IsEnabled(kStop));
  EXPECT_EQ(desk.System.Beeps, 1);
  EXPECT_EQ(desk.Sounds.Played, QStringList(2, "alarma1.wav"));

  // Four seconds outlast the two for which a zero is shown, so a leftover from the first end would
  // disturb this run. It reads 56 seconds left.
  PressAndPass(kStart, 4s);
  window.Click(kStop);
  EXPECT_EQ(window.Rows("List1"), QStringList({"  00:00:55", "  00:00:56"}));
}

TEST_F(Timing, LapsOutliveAModeAndOfferTheirMenuUntilCleared) {
  TakeTwoLaps();
  window.Click(kLaps);
  window.Choose("menutiempo1(4)");
  EXPECT_FALSE(window.IsVisible("List1"));
  EXPECT_TRUE(window.IsVisible("Command4"));

  window.Click(kLaps);
  window.ClickCell("List1", 1);
  ASSERT_TRUE(QApplication::activePopupWidget());
  QApplication::activePopupWidget()->close();
  // Clears the laps, after which a click on the list opens no menu.
  window.Click("Command2");
  window.Click("List1");
  EXPECT_FALSE(QApplication::activePopupWidget());
}

TEST_F(Timing, SavesTheLaps) {
  TakeTwoLaps();
  // The type is compared without regard to case. The last name lies in a folder that does not
  // exist, so writing fails.
  const std::pair<const char*, QString> kCases[] = {{"laps.CRO", {}},
                                                    {"laps.txt", desk.ErrorText(ErrorCode::WrongTypeToSave)},
                                                    {"missing/laps.cro", desk.ErrorText(ErrorCode::SaveFailed)}};
  for (const auto& [name, error] : kCases) {
    desk.Dialogs.NextFile = desk.DataFile(name);
    window.Choose("GuardaTiempos");
    EXPECT_EQ(desk.LastBoxText(), error);
  }
  EXPECT_EQ(QDir(desk.DataFile("")).entryList(QDir::Files), QStringList("laps.CRO"));
  EXPECT_EQ(ReadWholeFile(desk.DataFile("laps.CRO"), 100), "\"  00:00:12\"\r\n\"  00:01:23\"\r\n");
}

TEST_F(Timing, PrintsTheLapsOrSaysWhyNot) {
  TakeTwoLaps();
  window.Choose("ImprimeTiempos");
  // Skips the first line of the page head.
  EXPECT_EQ(PlainLines(desk.Printer.Printed.at(0)).mid(1),
            QStringList({"**** TIEMPOS REGISTRADOS ****", "00:00:12", "00:01:23"}));

  desk.Printer.Outcome = PrintOutcome::Failed;
  window.Choose("ImprimeTiempos");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::PrintFailed));
}

TEST(LapTimesSheet, EveryPageBeginsWithItsHead) {
  // A hundred laps overflow one page, which gives a second head to check.
  const QStringList pages = PlainText(LapTimesSheet({}, QStringList(100, "  00:00:12"))).split('\f');
  ASSERT_EQ(pages.size(), 2);
  EXPECT_THAT(pages[1].simplified().toStdString(),
              testing::StartsWith("Velquo Orbena - Tempiva. Programa realizado por ZERN. Página 2 "
                                  "**** TIEMPOS REGISTRADOS **** 00:00:12"));
}

TEST_F(Timing, OpensItsHelp) {
  window.Click("Image1");
  EXPECT_EQ(desk.Shell.Help.LastTopic(), 6001);
  // The hidden help menu, whose first entry is hidden too: both open the same topic.
  EXPECT_EQ(window.Find<QAction>("mnuhelp").text(), "Ayuda");
  const std::pair<const char*, const char*> kEntries[] = {{"mnuayuda1", "Directa"}, {"mnuayuda2", "Temas"}};
  for (const auto& [name, caption] : kEntries) {
    auto& entry = window.Find<QAction>(name);
    EXPECT_EQ(entry.text(), caption);
    desk.Shell.Help.ShowContextHelp(1091);  // So that the entry's own call shows.
    entry.trigger();
    EXPECT_EQ(desk.Shell.Help.LastTopic(), 6001) << name;
  }
  EXPECT_FALSE(window.Find<QAction>("mnuayuda1").isVisible());
  EXPECT_TRUE(window.Find<QAction>("mnuayuda2").isVisible());
  EXPECT_TRUE(desk.ManualHasTopic(6001));
  EXPECT_TRUE(desk.ManualHasTopic(1091));
}

TEST_F(Timing, ShiftF10StartsTheScreenSaver) {
  window.Press(Qt::Key_F10);
  // F10 needs Shift and no other modifier.
  window.Press(Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(desk.System.ScreenSaverStarts, 0);
  window.Press(Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_EQ(desk.System.ScreenSaverStarts, 1);
}

}  // namespace
}  // namespace velquo::stopwatch

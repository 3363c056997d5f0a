/*
 * Drives one display through six modes, using one chronometer, one timer and the table kModes.
 * Choosing a mode ends in ShowMode, which starts with a fresh chronometer and arranges the labels
 * and keys. A key changes the chronometer's state through Press, and a timer tick may change it
 * too. ShowRunState then brings the keys and the timer into line with that state, and ShowReading
 * writes the digits. The clock mode's digits are the exception: they are pushed in from outside
 * through ShowTimeOfDay.
 */
#include "calendar/ui/stopwatch/timing_display.h"

#include "calendar/ui/stopwatch/look.h"
#include "platform/ui/events.h"
#include "shell/core/time_of_day.h"
#include "shell/ui/preset_alarm.h"
#include "texts/common.h"
#include "texts/stopwatch.h"

namespace velquo::stopwatch {
namespace {

using namespace std::chrono_literals;

constexpr char kUsualCountdown[] = "00:02:00";

struct DigitsLook {
  TwipRect Place;
  double Points;
};

constexpr DigitsLook kFullDigits{{kDisplayLeft, 330, kDisplayWidth, 372}, 12};
constexpr DigitsLook kDigitsWithDays{{kDisplayLeft, 360, kDisplayWidth, 312}, 9};
// Ends at 588 + 1200 = 1788, just short of the hundredths' own label at 1812.
constexpr DigitsLook kDigitsBeforeHundredths{{kDisplayLeft + 108, 340, 1200, 352}, 10};

struct ModeLook {
  TimingMode Mode;
  Phrase Title;
  DigitsLook Digits;
  bool HasKeys;
};

// The rows must stand in the order of TimingMode, because RowOf computes a row from the mode's
// number. The menu entries are made in the same order and share that index.
constexpr ModeLook kModes[] = {
    {TimingMode::Clock, Txt::CurrentTime, kFullDigits, false},
    {TimingMode::Uptime, Txt::WatchUptime, kDigitsWithDays, false},
    {TimingMode::Stopwatch, Txt::WatchStopwatch, kFullDigits, true},
    {TimingMode::Hundredths, Txt::WatchHundredths, kDigitsBeforeHundredths, true},
    {TimingMode::Countdown, Txt::WatchCountdown, kFullDigits, true},
    {TimingMode::CountdownWithAlarm, Txt::WatchCountdownWithAlarm, kFullDigits, true},
};

int RowOf(TimingMode mode) { return static_cast<int>(mode) - 1; }

}  // namespace

// The timer is a child of the window but owned as a member here. onLapsToggled_ must not be called
// during construction, as the window makes the alarm that it reaches only after this display.
TimingDisplay::TimingDisplay(ToolWindow& window, std::function<void(bool)> onLapsToggled)
    : window_(window), shell_(window.Services()), onLapsToggled_(std::move(onLapsToggled)), timer_(&window) {
  timer_.setObjectName("Timer2");
  // One tick for each hundredth of a second, the finest step shown.
  timer_.setInterval(10ms);
  Connect(&timer_, &QTimer::timeout, &timer_, [this] { Tick(); });

  AddDisplay();
  AddModeMenu();
  AddKeys();
  laps_.emplace(window);
  // Needs the labels, menu entries and keys to exist already.
  ShowMode(TimingMode::Clock);
}

void TimingDisplay::AddDisplay() {
  title_ = Add<Label>(window_.Client(), "Label2", {kMargin, 36, kColumnWidth, 240}, QString(), Qt::AlignCenter);
  title_->setFont(BoldScreenFont());
  // The ground comes before the digits, which are stacked above it.
  Add<Label>(window_.Client(), "Label16", {kDisplayLeft, 288, kDisplayWidth, 456})
      ->SetSurface({.Fill = kTimingGround, .Border = Theme::kInk});
  // Both labels share one place, and ShowMode makes just one of them visible.
  clock_ = AddDigits("lblTime", kFullDigits.Place, kFullDigits.Points);
  reading_ = AddDigits("lblAux", kFullDigits.Place, kFullDigits.Points);
  hundredths_ = AddDigits("Label19", {1812, 388, 336, 300}, 7.5);
}

Label* TimingDisplay::AddDigits(const QString& name, TwipRect place, double points) {
  auto* digits = Add<Label>(window_.Client(), name, place, QString(), Qt::AlignCenter);
  digits->setFont(BoldScreenFont(points, Typeface::Lcd));
  SetTextColour(digits, kTimingDigits);
  return digits;
}

void TimingDisplay::AddModeMenu() {
  QMenu* menu = AddPopupMenu(&window_, "menuaux");
  for (const ModeLook& look : kModes) {
    modeEntries_.push_back(AddTickEntry(menu, ElementName("menutiempo1", static_cast<int>(look.Mode)),
                                        window_.Text(look.Title), [this, mode = look.Mode] { ChooseMode(mode); }));
  }
  // With this setting the mode stays in the menu but cannot be chosen.
  modeEntries_[RowOf(TimingMode::Hundredths)]->setEnabled(!shell_.Settings.OldCpuClass);

  auto* button = Add<Button>(window_.Client(), "Command1", {2340, 288, 300, 456}, QString(), kKeyColours);
  button->SetPicture("stopwatch/menu", window_.Text(Txt::WatchMenuTip));
  OnClick(button, [menu, button] { menu->popup(button->mapToGlobal(button->rect().bottomLeft())); });
  for (Label* digits : {clock_, reading_}) OnPopupRequest(digits, [menu](QPoint position) { menu->popup(position); });
}

void TimingDisplay::AddKeys() {
  constexpr TwipSize kKey{456, 312};
  keys_ = Add<QWidget>(window_.Client(), "StopwatchKeys", {kMargin, 804, kColumnWidth, kKey.Height});
  int index = 0;
  // The order of the calls gives the keys their places and their numbered names. Five keys fill
  // the column exactly: 4 * 516 + 456 = 2520.
  const auto addKey = [&](const QString& picture, Phrase tip, std::function<void()> action) {
    const TwipRect place{index * (kKey.Width + kGap), 0, kKey.Width, kKey.Height};
    auto* key = Add<Button>(keys_, ElementName("crono1", index++), place, QString(), kKeyColours);
    key->SetPicture(picture, window_.Text(tip));
    OnClick(key, std::move(action));
    return key;
  };

  addKey("stopwatch/start", Txt::WatchStartTip, [this] { Press(&Chronometer::Start); });
  stopKey_ = addKey("stopwatch/stop", Txt::WatchStopTip, [this] { Press(&Chronometer::StopOrContinue); });
  splitKey_ = addKey("stopwatch/split", Txt::WatchSplitTip, [this] { Press(&Chronometer::SplitOrContinue); });
  // Resetting needs no time and takes no lap, so it goes past Press and has to refresh the display
  // itself.
  addKey("stopwatch/reset", Txt::ResetToZero, [this] {
    chronometer_.Reset();
    ShowRunState();
  });
  Button* lapsKey = addKey({}, Txt::WatchLapsTip, [this] { ShowLaps(!laps_->IsShown()); });
  lapsKey->setText("i");
  lapsKey->setFont(BoldScreenFont(11));
}

void TimingDisplay::ChooseMode(TimingMode mode) {
  const OperationScope scope = window_.BeginOperation(Txt::WatchClocks);
  ShowLaps(false);
  // Must come before the question, because it clears the chronometer that the answer fills.
  ShowMode(mode);
  if (mode == TimingMode::Countdown || mode == TimingMode::CountdownWithAlarm) AskCountdownDuration();
}

void TimingDisplay::ShowMode(TimingMode mode) {
  const ModeLook& look = kModes[RowOf(mode)];
  mode_ = mode;
  // Whatever was running or stopped in the previous mode is dropped, even if the same mode is
  // chosen again.
  chronometer_ = {};
  TickOnly(modeEntries_, RowOf(mode));
  title_->setText(window_.Text(look.Title));
  reading_->setFont(BoldScreenFont(look.Digits.Points, Typeface::Lcd));
  Place(reading_, look.Digits.Place);
  clock_->setVisible(mode == TimingMode::Clock);
  reading_->setVisible(mode != TimingMode::Clock);
  hundredths_->setVisible(mode == TimingMode::Hundredths);
  keys_->setVisible(look.HasKeys);
  ShowRunState();
}

void TimingDisplay::AskCountdownDuration() {
  const std::optional<QString> answer = AskTimeOfDay(shell_, {.Text = window_.Text(Txt::WatchCountdownPrompt),
                                                              .Title = window_.Text(Txt::WatchCountdownTitle),
                                                              .Style = BoxStyle::TextInput,
                                                              .Buttons = ButtonSet::OkCancel,
                                                              .InputBoxDefault = kUsualCountdown});
  // Without an answer there is nothing to count down, so the display goes back to the clock.
  if (!answer) return ShowMode(TimingMode::Clock);
  // The time of day is taken as a length: 00:02:00 becomes 120000 milliseconds. The value call
  // relies on AskTimeOfDay returning a text that ParseTimeOfDay can read, and throws otherwise.
  chronometer_ = Chronometer(Milliseconds(ParseTimeOfDay(*answer).value().msecsSinceStartOfDay()));
  reading_->setText(*answer);
}

void TimingDisplay::ShowLaps(bool shown) {
  laps_->SetShown(shown);
  onLapsToggled_(shown);
}

void TimingDisplay::Press(ChronometerKey key) {
  (chronometer_.*key)(Now());
  const RunState state = chronometer_.State();
  // A key that leaves the chronometer idle has changed nothing to show and takes no lap.
  if (state == RunState::Idle) return;
  ShowRunState();
  // Follows ShowRunState, since LapEntry copies the digits that it has just refreshed. A press
  // that sets the chronometer going again adds no lap.
  if (state == RunState::Stopped || state == RunState::Split) laps_->Append(LapEntry());
}

void TimingDisplay::Tick() {
  const RunState before = chronometer_.State();
  const bool hasRunOut = chronometer_.Tick(Now());
  // The keys and the timer are touched only when the tick has changed the state; otherwise new
  // digits are enough.
  chronometer_.State() == before ? ShowReading() : ShowRunState();
  if (!hasRunOut || mode_ != TimingMode::CountdownWithAlarm) return;
  shell_.Computer.Beep();
  shell_.PlaySoundEffect(Sound::Alarm, 2);
}

void TimingDisplay::ShowReading() {
  // The uptime is the present reading of Now itself, so the chronometer has no part in it.
  if (mode_ == TimingMode::Uptime) return reading_->setText(FormatSystemUptime(Now()));
  const Milliseconds time = chronometer_.Reading(Now());
  reading_->setText(DurationText(time));
  // Written in the other modes as well, where the label is hidden.
  hundredths_->setText(HundredthsText(time));
}

void TimingDisplay::ShowRunState() {
  const bool isStopped = chronometer_.State() == RunState::Stopped;
  const bool isSplit = chronometer_.State() == RunState::Split;
  // The tool tip is passed back unchanged, so only the picture alternates.
  stopKey_->SetPicture(isStopped ? "stopwatch/continue" : "stopwatch/stop", stopKey_->toolTip());
  splitKey_->SetPicture(isSplit ? "stopwatch/continue" : "stopwatch/split", splitKey_->toolTip());
  // While a split is shown only the split key can continue, and while stopped only the stop key.
  stopKey_->setEnabled(!isSplit);
  splitKey_->setEnabled(!isStopped);
  // The uptime needs ticks although its chronometer stays idle. In the other modes the timer rests
  // unless the chronometer asks for it.
  mode_ == TimingMode::Uptime || chronometer_.NeedsTicks() ? timer_.start() : timer_.stop();
  ShowReading();
}

// Taken from the labels and not from the chronometer, so a lap is exactly what the display shows.
QString TimingDisplay::LapEntry() const {
  const QString entry = "  " + reading_->text();
  return mode_ == TimingMode::Hundredths ? entry + "  " + hundredths_->text() : entry;
}

}  // namespace velquo::stopwatch

/*
 * Keeps three text boxes, one spinner and a row of preset keys in step on a single time of day.
 * The boxes hold the time itself, and Time reads it back from their texts. The spinner serves one
 * box at a time, the one in selectedTimeField_, and is set again from that box after every change
 * made through the handlers here. Presets come from the settings as text and reach the boxes
 * through Show.
 */
#include "calendar/ui/stopwatch/target_time_boxes.h"

#include <QLineEdit>

#include "calendar/core/stopwatch/time_text.h"
#include "calendar/ui/stopwatch/look.h"
#include "calendar/ui/stopwatch/spinner.h"
#include "platform/ui/events.h"
#include "shell/core/time_of_day.h"
#include "shell/ui/preset_alarm.h"
#include "texts/stopwatch.h"

namespace velquo::stopwatch {
namespace {

enum Field { kHours, kMinutes, kSeconds };
// The first number too large for each field, which is also where the spinner wraps around.
constexpr int kFieldLimits[] = {24, 60, 60};
// The last key's index. Its entry in the settings is overwritten with the present moment whenever
// it is read.
constexpr int kCurrentTimePreset = 4;

constexpr TwipRect kFrame{kDisplayLeft, 228, kDisplayWidth, 396};
constexpr int kBoxWidth = 456;
constexpr int kColonWidth = 72;
constexpr double kDigitPoints = 11;

// Boxes stand one box and one colon apart: the minutes start at 480 + 144 + 528 = 1152.
TwipRect BoxPlace(int field) {
  return {kFrame.Left + 144 + field * (kBoxWidth + kColonWidth), kFrame.Top + 24, kBoxWidth, kFrame.Height - 48};
}

void AddColon(QWidget* area, const QString& name, int fieldBefore) {
  const TwipRect box = BoxPlace(fieldBefore);
  auto* colon = Add<Label>(area, name, {box.Left + box.Width, box.Top, kColonWidth, box.Height}, ":", Qt::AlignCenter);
  colon->setFont(BoldScreenFont(kDigitPoints, Typeface::Lcd));
  SetTextColour(colon, kAlarmDigits);
}

}  // namespace

TargetTimeBoxes::TargetTimeBoxes(ToolWindow& window, QWidget* area) : window_(window), shell_(window.Services()) {
  Add<Label>(area, "Label3", {kMargin, 0, kColumnWidth, 216}, window_.Text(Txt::WatchTargetTime), Qt::AlignCenter)
      ->setFont(BoldScreenFont());
  Add<Panel>(area, "Shape1", kFrame, Surface{.Fill = kAlarmGround, .Border = Theme::kInk});
  for (const int field : {kHours, kMinutes, kSeconds}) AddBox(area, field);
  // With this setting the seconds cannot be edited, and Show fills them with zero.
  boxes_[kSeconds]->setEnabled(!shell_.Settings.OldCpuClass);
  AddColon(area, "Label5", kHours);
  AddColon(area, "Label4", kMinutes);

  spinner_ = Add<Spinner>(area, "VScroll1", {2340, kFrame.Top + 30, 300, Spinner::kHeight},
                          window_.Text(Txt::WatchTargetTime));
  Connect(spinner_, &QScrollBar::valueChanged, spinner_, [this] { SetBoxFromSpinner(); });
  AddPresetKeys(area);
  // Comes last because Show writes to all three boxes and sets the spinner.
  ShowDefaultPreset();
}

// An unreadable box gives -1, which makes the QTime invalid. So does a number that is too large,
// such as 70 minutes. An empty box counts as 0.
std::optional<QTime> TargetTimeBoxes::Time() const {
  const QTime time(NumberIn(kHours).value_or(-1), NumberIn(kMinutes).value_or(-1), NumberIn(kSeconds).value_or(-1));
  return time.isValid() ? std::optional(time) : std::nullopt;
}

void TargetTimeBoxes::Show(QTime time) {
  boxes_[kHours]->setText(TwoDigits(time.hour()));
  boxes_[kMinutes]->setText(TwoDigits(time.minute()));
  boxes_[kSeconds]->setText(TwoDigits(shell_.Settings.OldCpuClass ? 0 : time.second()));
  SetSpinnerFromBox();
}

// A default preset that holds no readable time gives way to the current time.
void TargetTimeBoxes::ShowDefaultPreset() {
  Show(ReadPreset(shell_.Settings.DefaultAlarmIndex).value_or(shell_.Computer.Now().time()));
}

void TargetTimeBoxes::AddBox(QWidget* area, int field) {
  auto* box = boxes_[field] = Add<QLineEdit>(area, ElementName("Text1", field), BoxPlace(field));
  box->setFont(BoldScreenFont(kDigitPoints, Typeface::Lcd));
  box->setFrame(false);
  box->setMaxLength(2);
  box->setAlignment(Qt::AlignCenter);
  SetColours(box, kAlarmDigits, kAlarmGround);
  SetTextColour(box, kAlarmDigits);
  window_.FilterNumericKeys(box, FieldClass::Whole);

  OnMouseRelease(box, [this, box, field](QMouseEvent&) {
    // The spinner steps the box that was last clicked, and the hours until then.
    selectedTimeField_ = field;
    SetSpinnerFromBox();
    box->selectAll();  // A full box would take no further digit.
  });
  OnEvent(box, QEvent::KeyRelease, [this, box, field](QEvent&) {
    // Typing 25 as the hour turns the box to zero at once. An unreadable text compares as less
    // than any number, so it is left alone here.
    if (NumberIn(field) >= kFieldLimits[field]) box->setText(TwoDigits(0));
    SetSpinnerFromBox();
    return false;
  });
  OnFocusLeft(box, [this, box, field] {
    // Completes a single digit and fills an empty box with zero; unreadable text stays as it is.
    if (const std::optional<int> number = NumberIn(field)) box->setText(TwoDigits(*number));
    SetSpinnerFromBox();
  });
}

void TargetTimeBoxes::AddPresetKeys(QWidget* area) {
  constexpr int kKeyWidth = 420;
  for (int index = 0; index <= kCurrentTimePreset; ++index) {
    const bool isNow = index == kCurrentTimePreset;
    const QString caption = isNow ? window_.Text(Txt::WatchNow) : "a" + QString::number(index + 1);
    // The fifth key starts at 120 + 4 * 480 = 2040 and, being 600 wide, ends at the right margin,
    // 2640.
    const TwipRect place{kMargin + index * (kKeyWidth + kGap), 684, isNow ? 600 : kKeyWidth, 288};
    auto* key = Add<Button>(area, ElementName("alarfav", index), place, caption, kKeyColours);
    key->setToolTip(isNow ? window_.Text(Txt::WatchNowTip) : window_.Text(Txt::WatchPresetTip) + ' ' + caption);
    OnClick(key, [this, index] { ChoosePreset(index); });
  }
}

// An empty text fails the conversion with a result of 0, which is accepted as the number. Signs
// and letters give nothing.
std::optional<int> TargetTimeBoxes::NumberIn(int field) const {
  const QString text = boxes_[field]->text();
  bool isNumber = false;
  const int number = text.toUShort(&isNumber);
  return isNumber || text.isEmpty() ? std::optional(number) : std::nullopt;
}

void TargetTimeBoxes::SetSpinnerFromBox() {
  // A new range may clamp the value, which must not reach the box.
  const QSignalBlocker quiet(spinner_);
  const int limit = kFieldLimits[selectedTimeField_];
  // The range has one step more at each end, where the number wraps around.
  spinner_->setRange(-limit, 1);
  const std::optional<int> number = NumberIn(selectedTimeField_);
  // A number that is missing or beyond the limit leaves the spinner where the new range has put
  // it.
  if (number && *number < limit) spinner_->setValue(-*number);
}

// Going up from 59 seconds gives the value -60, and (60 + 60) % 60 is 0. Going down from 0 gives
// 1, and (60 - 1) % 60 is 59.
void TargetTimeBoxes::SetBoxFromSpinner() {
  const int limit = kFieldLimits[selectedTimeField_];
  boxes_[selectedTimeField_]->setText(TwoDigits((limit - spinner_->value()) % limit));
  // Takes the spinner off the extra step at the end of its range, so that it can go on in the same
  // direction after wrapping.
  SetSpinnerFromBox();
}

std::optional<QTime> TargetTimeBoxes::ReadPreset(int index) {
  QString& preset = shell_.Settings.AlarmPresetTimes.at(index);
  if (index != kCurrentTimePreset) return ParseTimeOfDay(preset);
  const QDateTime now = shell_.Computer.Now();
  preset = now.toString("dd/MM/yyyy HH:mm:ss");
  return now.time();
}

void TargetTimeBoxes::ChoosePreset(int index) {
  const OperationScope scope =
      window_.BeginOperation(window_.Text(Txt::WatchPreset) + ' ' + QString::number(index + 1));
  if (!ReadPreset(index)) OfferToDefinePreset(index);
  // Read again, since the preset may just have been defined. If it still has no time, the boxes
  // keep theirs.
  if (const std::optional<QTime> time = ReadPreset(index)) Show(*time);
}

void TargetTimeBoxes::OfferToDefinePreset(int index) {
  const BoxAnswer offer = shell_.Boxes.ShowErrorMessage(ErrorCode::PresetAlarmNotSet,
                                                        {.Style = BoxStyle::Question, .Buttons = ButtonSet::YesNo});
  // Any result but 0 leaves the preset undefined.
  if (offer.MessageBoxResult != 0) return;
  if (const std::optional<QString> typed = AskPresetAlarmTime(shell_, index, ButtonSet::OkCancel)) {
    shell_.Settings.AlarmPresetTimes.at(index) = *typed;
  }
}

}  // namespace velquo::stopwatch

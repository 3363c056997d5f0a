/*
 * Builds and runs the panel for date arithmetic: from an initial date it gives either the
 * difference to a final date or the result of an increment. `BuildOperationsFrame` has to run
 * first, as the other two methods use its controls. `ToggleOperations` swaps the panel with the
 * date information, and `Calculate` reads the mode buttons to decide which of the two inputs
 * counts.
 */
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

#include "calendar/core/calendar/day_facts.h"
#include "calendar/ui/calendar/calendar_window.h"
#include "platform/ui/events.h"
#include "texts/calendar.h"
#include "texts/common.h"

namespace velquo::calendar {

void CalendarWindow::BuildOperationsFrame() {
  operationsFrame_ = Add<Panel>(Client(), "Frame1(1)", {45, 4790, 2955, 1400});
  const Phrase kTips[] = {Txt::CalInitialDate, Txt::CalFinalDate};
  for (int index = 0; index < 2; ++index) {
    // Index 0 is the initial date and index 1 the final one, 360 twips lower at 510, beside the
    // first mode button.
    QDateEdit* date =
        Add<QDateEdit>(operationsFrame_, ElementName("DTPicker2", index), {60, 150 + 360 * index, 1485, 315});
    date->setCalendarPopup(true);
    date->setDateRange(kFirstDate, kLastDate);
    // A sample day finds the user's order: 22 can't be a month, so "11/22" means month first. Any
    // other text, such as 22.11.2000, gives day first.
    date->setDisplayFormat(ShortDate(UserLocale(), QDate(2000, 11, 22)).contains("11/22") ? "MM/dd/yyyy"
                                                                                          : "dd/MM/yyyy");
    date->setToolTip(Text(kTips[index]));
    operationDates_[index] = date;
  }
  operationModes_[0] = Add<QRadioButton>(operationsFrame_, "Option1(0)", {1590, 520, 255, 255});
  operationModes_[1] = Add<QRadioButton>(operationsFrame_, "Option1(1)", {1590, 930, 255, 255});
  operationModes_[0]->setAccessibleName(Text(Txt::CalFinalDate));
  operationModes_[1]->setAccessibleName(Text(Txt::Increment));
  operationModes_[0]->setChecked(true);
  // Choosing the final date means a difference.
  Connect(operationDates_[1], &QDateEdit::dateChanged, this, [this] { operationModes_[0]->setChecked(true); });
  // A press counts even when the date stays the same, which `dateChanged` would not report.
  OnMousePress(operationDates_[1], [this](QMouseEvent&) { operationModes_[0]->setChecked(true); });

  increment_ = Add<QLineEdit>(operationsFrame_, "Text1", {60, 870, 1485, 315});
  increment_->setAlignment(Qt::AlignRight);
  increment_->setMaxLength(7);
  increment_->setToolTip(Text(Txt::Increment));
  FilterNumericKeys(increment_, FieldClass::Decimal);
  OnKeyPress(increment_, [this](QKeyEvent& key) {
    // Keys without text, such as the arrows, leave the mode as it is.
    if (!key.text().isEmpty()) operationModes_[1]->setChecked(true);
    return false;
  });

  auto* calculate = Add<Button>(operationsFrame_, "Command1", {1890, 510, 975, 315}, Text(Txt::Calculate));
  OnClick(calculate, [this] { Calculate(); });
  auto* close = Add<Button>(operationsFrame_, "Command9", {2490, 870, 375, 315}, "X");
  close->setToolTip(Text(Txt::Close));
  close->setAccessibleName(Text(Txt::Close));
  OnClick(close, [this] { ToggleOperations(); });
  operationsFrame_->hide();
}

void CalendarWindow::ToggleOperations() {
  // The menu entry's tick holds the open state, and the visibility of both frames follows from it.
  operationsEntry_->setChecked(!operationsEntry_->isChecked());
  const bool isOpen = operationsEntry_->isChecked();
  infoFrame_->setVisible(!isOpen);
  operationsFrame_->setVisible(isOpen);
  const TwipRect viewer = PlaceOf(yearViewer_);
  // `Place` works in twips, so the client's size in pixels is converted before the two are
  // combined.
  const int width = Client()->width() * kTwipsPerPixel;
  const int height = Client()->height() * kTwipsPerPixel;
  if (isOpen) {
    operationsFrame_->raise();
    for (QDateEdit* date : operationDates_) date->setDate(monthView_->Value());
    // `setDate` signals only a real change, so the difference mode is set here for the case where
    // the dates were already equal to the selected day.
    operationModes_[0]->setChecked(true);
    // `isHidden` tells whether the viewer itself was hidden, whatever the state of its parents.
    if (!yearViewer_->isHidden()) {
      Place(yearViewer_, {width - viewer.Width - 60, height - 1000, viewer.Width, viewer.Height});
    }
  } else {
    infoFrame_->raise();
    FillDateInfoGrid();
    if (!yearViewer_->isHidden()) {
      Place(yearViewer_, {60, height - viewer.Height - 60, viewer.Width, viewer.Height});
      yearViewer_->raise();
    }
  }
}

void CalendarWindow::Calculate() {
  const QDate from = operationDates_[0]->date();
  QString text;
  // The final date is ignored in the increment mode, and the increment in this one. With a decimal
  // comma, "10,5" is read as "10.5".
  if (operationModes_[0]->isChecked()) {
    text = DifferenceText(UserLocale(), from, operationDates_[1]->date());
  } else {
    // Typed with the user's separator, which the key filter guarantees.
    const QString typed = increment_->text().replace(Numbers().DecimalSeparator(), '.');
    text = IncrementText(UserLocale(), from, LeadingNumber(typed));
  }
  shell_.Boxes.ShowPrintableMessage({.Text = text,
                                     .Title = Text(Txt::CalOperationsTitle),
                                     .Style = BoxStyle::DarkBlue,
                                     .Icon = BoxIcon::Information,
                                     .MessageSoundId = Sound::Info,
                                     .FixedPitch = true});
}

}  // namespace velquo::calendar

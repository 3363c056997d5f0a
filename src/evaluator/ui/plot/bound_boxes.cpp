/*
 * Keeps the bounds of the X, Y and derivative axes as the texts of six edit boxes, which are
 * parsed anew whenever a number is wanted. A user's typing passes through the typing state and the
 * mark on a box until Enter reports the entry to the listener, while a change of text, typed or
 * written by the code, goes through OnChanged. That handler can drop the exact X range and the
 * forced origin, so a method that writes boxes has to set those two after its last write.
 */
#include "evaluator/ui/plot/bound_boxes.h"

#include <QLineEdit>

#include "evaluator/ui/plot/plot_panel.h"
#include "platform/ui/events.h"
#include "texts/plotter.h"

namespace velquo::evaluator {
namespace {

// In design pixels.
constexpr QSizeF kBoxSize(65, 19);
constexpr double kGap = 10;
constexpr QPointF kHintOffset(-7, -35);

constexpr QColor kMarkedBlue{0, 0, 192};

}  // namespace

BoundBoxes::BoundBoxes(PlotHost& host, Listener listener) : host_(host), listener_(std::move(listener)) {
  for (const auto& [axis, name] : {std::pair{kX, "X"}, {kY, "Y"}, {kDerivative, "F'"}}) {
    AddBox(axis.Min, name + QString(" min"));
    AddBox(axis.Max, name + QString(" max"));
  }
  AddHint();
}

void BoundBoxes::SetEnabled(bool enabled) {
  for (QLineEdit* box : boxes_) box->setEnabled(enabled);
}

void BoundBoxes::SetColours(const QColor& ink, const QColor& background) {
  ink_ = ink;
  background_ = background;
  Mark(marked_);
}

void BoundBoxes::Arrange() {
  const QRectF area = host_.Scale().Area();
  const auto place = [this](int index, double left, double top) {
    boxes_[index]->setGeometry(
        QRect((QPointF(left, top) * kDesignScale).toPoint(), (kBoxSize * kDesignScale).toSize()));
  };
  // The plot area is in design pixels and is scaled only inside place. For an area from 100 to 500
  // across, the X boxes start at 100 and 435, the Y boxes at 25 and the derivative boxes at 510.
  place(kX.Min, area.left(), area.bottom() + kGap);
  place(kX.Max, area.right() - kBoxSize.width(), area.bottom() + kGap);
  for (const auto& [axis, left] :
       {std::pair{kY, area.left() - kGap - kBoxSize.width()}, {kDerivative, area.right() + kGap}}) {
    place(axis.Min, left, area.bottom() - kBoxSize.height());
    place(axis.Max, left, area.top());
  }
  for (const int index : {kDerivative.Min, kDerivative.Max}) {
    boxes_[index]->setVisible(host_.Options().DerivativeOrder > 0);
  }
  Mark(marked_);
}

PlotBounds BoundBoxes::Read(const PlotBounds& before) const {
  const auto read = [this](Axis axis, Range kept) {
    const std::optional<Range> range = RangeOf(axis);
    // Equal ends would give the axis no length, so they count as unreadable: 5 and 5 keep the old
    // range, while 5 and 2 are taken as a reversed one.
    return range && range->Min != range->Max ? *range : kept;
  };
  return {read(kX, before.X), read(kY, before.Y), read(kDerivative, before.Derivative)};
}

QString BoundBoxes::XMinText() const { return boxes_[kX.Min]->text(); }

QString BoundBoxes::XMaxText() const { return boxes_[kX.Max]->text(); }

Range BoundBoxes::ShownX() const {
  const Range range = exactX_.value_or(Read(host_.Scale().Bounds()).X);
  return {range.Low(), range.High()};
}

void BoundBoxes::Fit(const DataBounds& data) {
  const auto write = [this](Axis axis, std::optional<Range> range) {
    if (!range) return;
    Write(axis.Min, host_.FormatPlotNumber(range->Min));
    Write(axis.Max, host_.FormatPlotNumber(range->Max));
  };
  write(kX, data.X);
  write(kY, data.Y);
  write(kDerivative, data.Derivative.value_or(Range{0, 0}));
  Repair();
  // Set last, since a write above that alters an X box resets it through OnChanged. Equal ends are
  // left out because Repair has just widened them in the boxes.
  exactX_ = data.X && data.X->Min != data.X->Max ? data.X : std::nullopt;
}

void BoundBoxes::Repair() {
  Repair(kX);
  Repair(kY);
  if (host_.Options().DerivativeOrder > 0) Repair(kDerivative);
}

void BoundBoxes::MakeRoomForBars() {
  // The upper box must copy the lower one before that is overwritten: -8 to -2 becomes 0 to -8,
  // while -8 to 3 becomes 0 to 3. An empty optional compares below 0, so an unreadable upper box
  // is replaced as well, unless the lower one is 0.
  if (Number(kY.Max) <= 0.0 && Number(kY.Min) != 0.0) Write(kY.Max, boxes_[kY.Min]->text());
  Write(kY.Min, "0");
}

void BoundBoxes::ToggleForcedOrigin() {
  if (std::exchange(isOriginForced_, false)) return;
  for (const Axis axis : {kX, kY}) {
    if (Number(axis.Min) != 0.0) Write(axis.Min, "0");
    if (Number(axis.Max) == 0.0) Write(axis.Max, "1");
  }
  // Raised only now, because writing the X box while the lower Y bound is still, say, 5 would make
  // OnChanged clear it.
  isOriginForced_ = true;
}

void BoundBoxes::AddBox(int index, const QString& description) {
  QLineEdit* box = boxes_[index] = new QLineEdit(host_.DrawingSurface());
  box->setObjectName(ElementName("Text1", index));
  box->setAccessibleName(description);
  box->setFont(ScreenFont(6.75));
  box->setAlignment(Qt::AlignCenter);
  box->setAttribute(Qt::WA_NoMousePropagation);
  FilterTypedKeys(box, [this](QChar key) {
    SetTyping(true);
    return FilterNumericKey(key, FieldClass::General, host_.Frame().Numbers());
  });
  // textEdited covers pasting too. setText does not emit it, so bounds written by the code do not
  // count as typing.
  Connect(box, &QLineEdit::textEdited, box, [this] { SetTyping(true); });
  Connect(box, &QLineEdit::textChanged, box, [this, index] { OnChanged(index); });
  OnEnterKey(box, [this, index] { OnEnter(index); });
  OnFocusGained(box, [this, index] { Mark(index); });
  OnFocusLeft(box, [this, index] {
    // While typing goes on the mark stays, so the hint to press Enter outlives a loss of focus.
    if (!isTyping_ && marked_ == index) Mark(std::nullopt);
  });
}

void BoundBoxes::AddHint() {
  hint_ = new QLineEdit(' ' + host_.Frame().Text(Txt::PlotPressEnter), host_.DrawingSurface());
  hint_->setObjectName("Text2");
  hint_->setReadOnly(true);
  hint_->setFrame(false);
  hint_->setFocusPolicy(Qt::NoFocus);
  hint_->setAlignment(Qt::AlignCenter);
  hint_->resize(hint_->fontMetrics().horizontalAdvance(hint_->text()) + ScalePixels(12),
                ScalePixels(kBoxSize.height()));
  velquo::SetColours(hint_, kMarkedBlue, Qt::yellow);
}

void BoundBoxes::OnChanged(int index) {
  // An unreadable box differs from 0 too, so emptying either lower box ends the forced origin.
  if (Number(kX.Min) != 0.0 || Number(kY.Min) != 0.0) isOriginForced_ = false;
  if (index != kX.Min && index != kX.Max) return;
  exactX_.reset();
  listener_.OnXChanged();
}

void BoundBoxes::OnEnter(int index) {
  SetTyping(false);
  Mark(std::nullopt);
  host_.DrawingSurface()->setFocus();
  listener_.OnEntered(index == kX.Min || index == kX.Max);
}

void BoundBoxes::SetTyping(bool typing) {
  if (std::exchange(isTyping_, typing) != typing) listener_.OnTypingChanged();
}

void BoundBoxes::Mark(std::optional<int> index) {
  marked_ = index;
  for (int i = 0; i < std::ssize(boxes_); ++i) {
    QPalette palette = boxes_[i]->palette();
    // The style draws a box's outline in a shade of the window's colour.
    palette.setColor(QPalette::Window, Blend(background_, ink_, 0.4));
    boxes_[i]->setPalette(palette);
    velquo::SetColours(boxes_[i], ink_, i == index ? kMarkedBlue : background_);
  }
  hint_->setVisible(index.has_value());
  if (index) MoveIntoView(hint_, boxes_[*index]->pos() + kHintOffset * kDesignScale);
}

std::optional<double> BoundBoxes::Number(int index) const {
  return host_.Frame().Numbers().Parse(boxes_[index]->text());
}

std::optional<Range> BoundBoxes::RangeOf(Axis axis) const {
  const std::optional<double> min = Number(axis.Min);
  const std::optional<double> max = Number(axis.Max);
  if (!min || !max) return std::nullopt;
  return Range{*min, *max};
}

void BoundBoxes::Repair(Axis axis) {
  for (const int index : {axis.Min, axis.Max}) {
    if (!Number(index)) Write(index, "0");
  }
  if (Number(axis.Min) != Number(axis.Max)) return;
  // Both boxes hold a number by now, which the dereference relies on. Two empty boxes arrive here
  // as 0 and 0.
  const Range widened = RangeAround(*Number(axis.Min));
  Write(axis.Min, host_.Frame().Numbers().Text(widened.Min));
  Write(axis.Max, host_.Frame().Numbers().Text(widened.Max));
}

void BoundBoxes::Write(int index, const QString& text) { boxes_[index]->setText(text); }

}  // namespace velquo::evaluator

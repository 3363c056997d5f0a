/*
 * Lets the user choose an X interval by typing its ends or by dragging two cursors over the plot,
 * and hands it to the integral or to the ordinate differences. The two text boxes hold the state
 * that counts: Number parses them afresh on each call, and a dropped cursor writes its X into its
 * box before the cursors are placed from the boxes. Apply stops at the first check that fails;
 * otherwise its result leaves through the shared context. The cursors are children of the drawing
 * surface, not of the panel, so whatever hides the panel must also call HideCursors.
 */
#include "plot_analysis/ui/interval_panel.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include "platform/ui/theme.h"
#include "plot_analysis/core/ordinate_differences.h"
#include "texts/common.h"
#include "texts/plot_analysis.h"

namespace velquo::plot_analysis {
namespace {

constexpr QColor kPeach{255, 224, 192};
constexpr QColor kCursorPink{255, 192, 255};
// A cursor is a line of one pixel, but is gripped over this width.
constexpr int kGripWidth = 9;

}  // namespace

// One of the two upright lines that the user drags across the plot.
class IntervalPanel::Cursor : public QWidget {
 public:
  Cursor(QWidget* surface, std::function<void()> onDropped) : QWidget(surface), onDropped_(std::move(onDropped)) {
    setCursor(Qt::SizeHorCursor);
    // Keeps mouse events on the cursor from passing on to the plot beneath.
    setAttribute(Qt::WA_NoMousePropagation);
    hide();
  }

  double X = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // At a width of 9 the line is at pixel 4, with four pixels to grip on each side.
    painter.fillRect(QRect(width() / 2, 0, 1, height()), kCursorPink);
  }
  void mousePressEvent(QMouseEvent* event) override {
    // The grip is the pointer's distance from the cursor's centre, so the line does not jump to
    // the pointer. Pressed at 6 in a width of 9, it is 1.5; when the pointer reaches 126 on the
    // surface, the left edge moves to 126 - 1.5 - 4.5 = 120.
    if (event->button() == Qt::LeftButton) grip_ = event->position().x() - width() / 2.0;
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (!grip_) return;
    move(qRound(mapToParent(event->position()).x() - *grip_ - width() / 2.0), y());
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton || !grip_) return;
    // The drag ends before the callback runs, since the callback places the cursor again.
    grip_.reset();
    onDropped_();
  }

 private:
  std::function<void()> onDropped_;
  std::optional<double> grip_;
};

IntervalPanel::IntervalPanel(AnalysisContext& context)
    : PlotPanel(context.Host, {"Picture5", "Label12", "Image8", {3915, 1695}, kPeach, kPeach},
                context.Text(Txt::AnalysisIntervalTitle), [this] { Cancel(); }),
      context_(context) {
  const auto text = [&](Phrase phrase) { return context.Text(phrase); };
  showCursors_ = AddKey("Command14", {90, 360, 2565, 285}, Txt::AnalysisShowCursors, Txt::AnalysisShowCursorsTip,
                        [this] { ToggleCursors(); });
  showCursors_->setCheckable(true);
  const auto addBox = [&](int index, int top, Phrase caption, Phrase tip) {
    auto* label =
        Add<Label>(this, ElementName("Label10", index == 0 ? 3 : 5), {120, top + 30, 600, 225}, text(caption));
    label->setToolTip(text(tip));
    auto* box = Add<QLineEdit>(this, ElementName("Text5", index), {750, top, 1905, 285});
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setToolTip(text(tip));
    label->setBuddy(box);
    context.Window().FilterNumericKeys(box, FieldClass::General);
    // Selecting is put off because a click that brings the focus goes on to set the caret, which
    // would undo a selection made at once.
    OnFocusGained(box, [box] { Later(box, [box] { box->selectAll(); }); });
    OnEvent(box, QEvent::KeyRelease, [this](QEvent& event) {
      const QString typed = static_cast<QKeyEvent&>(event).text();
      // After "-" or "e" the number is usually unfinished, as in "2e" on the way to "2e3", so the
      // cursors wait for the next key.
      if (cursors_[0]->isVisible() && typed != "-" && typed.compare("e", Qt::CaseInsensitive) != 0) {
        PlaceIntervalCursors();
      }
      return false;
    });
    OnEnterKey(box, [this] { Apply(mode_); });
    boxes_[index] = box;
  };
  addBox(0, 720, Txt::AnalysisStart, Txt::AnalysisLowerLimitTip);
  addBox(1, 1080, Txt::AnalysisEnd, Txt::AnalysisUpperLimitTip);
  AddKey("Command13", {2760, 360, 1005, 285}, Txt::Ok, Txt::AnalysisAcceptTip, [this] { Accept(); });
  AddKey("Command15", {2760, 720, 1005, 285}, Txt::Apply, Txt::AnalysisApplyTip, [this] { Apply(mode_); });
  AddKey("Command12", {2760, 1080, 1005, 285}, Txt::Cancel, Txt::AnalysisCancelTip, [this] { Cancel(); });
  hint_ = Add<Label>(this, "Label13", {240, 1410, 3405, 255}, text(Txt::AnalysisDragCursorsHint), Qt::AlignCenter);
  // Two keys lie below the panel's lower edge, out of sight and out of the tab order: one applies the interval of
  // integration whatever the mode, the other does nothing.
  Button* integralApply = AddKey("Command17", {150, 5160, 1005, 315}, Txt::Cancel, Txt::UndoChangesTip,
                                 [this] { Apply(IntervalMode::Integral); });
  Button* defaults = Add<Button>(this, "Command11", TwipRect{150, 4740, 1695, 315}, text(Txt::AnalysisDefaults));
  for (Button* key : {integralApply, defaults}) key->setFocusPolicy(Qt::NoFocus);
  SetTextColour(hint_, {0, 0, 255});
  hint_->hide();
  for (int index : {0, 1}) {
    // The surface owns the cursors as their Qt parent; the panel keeps plain pointers to them.
    cursors_[index] = new Cursor(context.Host.DrawingSurface(), [this, index] { OnCursorDropped(index); });
    cursors_[index]->setObjectName(ElementName("Picture6", index));
  }
}

void IntervalPanel::OpenOrClose(IntervalMode mode) {
  if (IsOpenIn(mode)) return Cancel();
  const NumberFormat numbers = context_.Numbers();
  // The boxes start from the stored interval, so text that was typed but not applied is dropped.
  // This also happens when the open panel changes mode.
  boxes_[0]->setText(numbers.Text(context_.IntegrationInterval.Min));
  boxes_[1]->setText(numbers.Text(context_.IntegrationInterval.Max));
  mode_ = mode;
  Title()->setText(
      context_.Text(mode == IntervalMode::Integral ? Txt::AnalysisIntervalTitle : Txt::AnalysisOrdinateDifference));
  OpenAtCorner();
  HideCursors();
  boxes_[0]->setFocus();
}

void IntervalPanel::Cancel() {
  Dismiss();
  HideCursors();
}

void IntervalPanel::Hide() {
  hide();
  HideCursors();
}

void IntervalPanel::ShowInterval(const QString& start, const QString& end) {
  boxes_[0]->setText(start);
  boxes_[1]->setText(end);
}

void IntervalPanel::Arrange() {
  if (isVisible()) MoveToCorner();
  // The cursors are placed in pixels, so a new size or new bounds call for placing them again.
  if (cursors_[0]->isVisible()) PlaceIntervalCursors();
}

void IntervalPanel::Accept() {
  // The panel closes before the entry is checked. Apply can still read the boxes, but a refusal
  // then shows its error without giving a box the focus.
  HideCursors();
  Dismiss();
  Apply(mode_);
}

void IntervalPanel::Apply(IntervalMode mode) {
  const bool forIntegral = mode == IntervalMode::Integral;
  const OperationScope scope =
      context_.BeginOperation(context_.Text(forIntegral ? Txt::AnalysisIntegration : Txt::AnalysisOrdinateDifferences));
  for (int index : {0, 1}) {
    if (!Number(index)) return Refuse(ErrorCode::InvalidEntry, index);
  }
  if (*Number(0) == *Number(1)) return Refuse(ErrorCode::PlotIntervalEndsEqual, 0);
  // Reversed ends are exchanged as text, which keeps them as the user typed them: 5 and 2 become 2
  // and 5. The checks below rely on start being less than end.
  if (*Number(1) < *Number(0)) {
    const QString start = boxes_[0]->text();
    boxes_[0]->setText(boxes_[1]->text());
    boxes_[1]->setText(start);
    PlaceIntervalCursors();
  }
  const double start = *Number(0);
  const double end = *Number(1);
  // While the X bounds are automatic the boxes show the table's ends rounded, and the interval that they propose is
  // the exact one: both count as shown.
  const Range& boxedX = context_.Host.Scale().Bounds().X;
  const auto isShown = [&](double x) {
    return boxedX.Contains(x) || (context_.LastShownX && context_.LastShownX->Contains(x));
  };
  if (!isShown(start)) return Refuse(ErrorCode::StartOutsidePlot, 0);
  if (!isShown(end)) return Refuse(ErrorCode::EndOutsidePlot, 1);

  if (forIntegral) {
    // The interval must be stored before the redraw that uses it. When the integral is already on,
    // switching would turn it off, so a plain redraw is asked for instead.
    context_.IntegrationInterval = {start, end};
    if (!context_.IsGraphicIntegralOn()) return context_.SwitchGraphicIntegral();
    return context_.Host.RedrawPlot();
  }
  // The point with the greatest X at or below each end, so that a table in either order is read as it is plotted.
  const Samples f = context_.F();
  // These are indices into the samples. With X at 1, 2 and 3, the ends 1.5 and 2.8 give the points
  // at 1 and 2; 1.2 and 1.8 both give the point at 1 and are refused, as is a start of 0.5, which
  // has no point at or below it.
  const std::optional<int> first = PointAtOrBelow(f.X, start);
  const std::optional<int> second = PointAtOrBelow(f.X, end);
  if (!first || !second || *first == *second) return Refuse(ErrorCode::IntervalHasNoPoint, 0);
  boxes_[0]->setText(context_.Host.FormatPlotNumber(f.X[*first]));
  boxes_[1]->setText(context_.Host.FormatPlotNumber(f.X[*second]));
  // Rows turns a sample's index into its table row, which is what the pair stores.
  context_.MakeDifferencePair(f.Rows[*first], f.Rows[*second]);
}

void IntervalPanel::ToggleCursors() {
  // The key's own tick records whether the cursors are wanted, and HideCursors clears it.
  const bool shown = showCursors_->isChecked();
  hint_->setVisible(shown);
  for (int index : {0, 1}) {
    cursors_[index]->setVisible(shown);
    if (Number(index)) cursors_[index]->X = *Number(index);
  }
  if (shown) PlaceIntervalCursors();
}

void IntervalPanel::HideCursors() {
  showCursors_->setChecked(false);
  hint_->hide();
  for (Cursor* cursor : cursors_) cursor->hide();
}

void IntervalPanel::PlaceIntervalCursors() {
  const evaluator::PlotScale& scale = context_.Host.Scale();
  const Range& y = scale.Bounds().Y;
  for (int index : {0, 1}) {
    Cursor* cursor = cursors_[index];
    // An unreadable start leaves both cursors where they were; an unreadable end still lets the
    // first one move.
    if (!Number(index)) break;
    // Only the cursor is clamped, not the text: with 0 to 10 shown, a typed 12 puts the cursor at
    // 10 and the box keeps 12.
    cursor->X = ClampToShownX(*Number(index));
    const QPointF top = context_.Host.PixelOf({cursor->X, y.High()});
    const QPointF bottom = context_.Host.PixelOf({cursor->X, y.Low()});
    // The left edge lies 4 pixels before the line: for a line at 200 the widget covers 196 to 204.
    // The extra pixel of height takes in both end rows.
    cursor->setGeometry(qRound(top.x()) - kGripWidth / 2, qRound(top.y()), kGripWidth,
                        qRound(bottom.y() - top.y()) + 1);
    cursor->lower();
  }
}

void IntervalPanel::OnCursorDropped(int index) {
  Cursor* cursor = cursors_[index];
  // Adding half the grip width gives the line's own pixel, the reverse of the placing above. The
  // zero is a filler, as just the X of the result is used.
  const double x = ClampToShownX(context_.Host.PointAt(QPointF(cursor->x() + kGripWidth / 2, 0)).x());
  cursor->X = x;
  // The cursor is then placed from this formatted text, so it may settle slightly away from where
  // it was dropped.
  if (showCursors_->isChecked()) boxes_[index]->setText(context_.Host.FormatPlotNumber(x));
  PlaceIntervalCursors();
}

double IntervalPanel::ClampToShownX(double x) const {
  const Range& shownX = context_.Host.Scale().Bounds().X;
  // std::clamp needs a lower limit no greater than the upper one, which Low and High have to
  // supply.
  return std::clamp(x, shownX.Low(), shownX.High());
}

std::optional<double> IntervalPanel::Number(int index) const {
  if (boxes_[index]->text().trimmed().isEmpty()) return std::nullopt;
  return context_.Numbers().Parse(boxes_[index]->text());
}

void IntervalPanel::Refuse(ErrorCode code, int box) {
  context_.ShowError(code);
  // The window may have been closed by the time the error has been shown, so that is tested before
  // the panel or its boxes are touched.
  if (!context_.Window().IsClosed() && isVisible()) boxes_[box]->setFocus();
}

}  // namespace velquo::plot_analysis

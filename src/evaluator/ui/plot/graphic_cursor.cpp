/*
 * Moves a mark over the points of the values table and writes their numbers into three readouts,
 * which the mouse pointer overwrites with its own. The cursor is a curve and a zero-based row:
 * Toggle and LeaveG change the curve through MoveTo, Step and DropAt change the row, and
 * ShowGraphicCursor then brings the row within the table and fills the readouts. Arrange places
 * mark and readouts from the current scale and options.
 */
#include "evaluator/ui/plot/graphic_cursor.h"

#include <cmath>

#include "platform/core/checked_math.h"
#include "texts/plotter.h"

namespace velquo::evaluator {
namespace {

constexpr QSize kReadoutSize(ScalePixels(104), ScalePixels(18));

}  // namespace

GraphicCursor::GraphicCursor(PlotHost& host)
    : host_(host), mark_(Add<Picture>(host.DrawingSurface(), "Image4", {0, 0, 435, 435}, "evaluator/circle")) {
  mark_->hide();
  mark_->setAttribute(Qt::WA_TransparentForMouseEvents);
  const QString names[] = {"x", "y", "y'"};
  for (int i = 0; i < std::ssize(readouts_); ++i) {
    readouts_[i] = new Label(names[i], host.DrawingSurface());
    readouts_[i]->setObjectName(ElementName("Label1", i));
    readouts_[i]->resize(kReadoutSize);
    readouts_[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
}

void GraphicCursor::Toggle(CursorCurve curve) {
  if (curve != curve_) return MoveTo(curve);
  // Only switching off goes back to the first row; changing from F to G keeps the row, so both are
  // read at the same x.
  cursorRow_ = 0;
  MoveTo(CursorCurve::None);
}

void GraphicCursor::LeaveG() {
  if (curve_ == CursorCurve::G) MoveTo(CursorCurve::None);
}

void GraphicCursor::Step(int direction) {
  const int rowCount = host_.Table().RowCount();
  // With no rows the upper limit of the clamp would lie below its lower one, which std::clamp does
  // not allow.
  if (curve_ == CursorCurve::None || rowCount == 0) return;
  // Counts from 1 for the clamp and from 0 again afterwards. Row 2 with a step of 4 gives 3 + 4 =
  // 7, which is row 6; backwards 3 - 4 = -1 is raised to 1, which is row 0.
  const int row = std::clamp(ToInt32(cursorRow_ + 1 + direction * step_), 1, rowCount) - 1;
  if (std::exchange(cursorRow_, row) != row) ShowGraphicCursor();
}

void GraphicCursor::AskForStep() {
  ToolWindow& window = host_.Frame();
  Shell& shell = window.Services();
  const OperationScope scope = window.BeginOperation(Txt::PlotGraphicCursor);
  const BoxAnswer answer =
      shell.Boxes.ShowMessageBox({.Text = window.Text(Txt::PlotCursorStepPrompt),
                                  .Title = "Velquo  -  DerarIvir  -  " + window.Text(Txt::PlotGraphicCursor),
                                  .Style = BoxStyle::TextInput,
                                  .Buttons = ButtonSet::OkCancel,
                                  .InputBoxDefault = "1"});
  if (answer.MessageBoxResult != 0) return;
  const QString& typed = answer.InputBoxAnswer;
  // Text that does not parse counts as 0 and fails the check for at least 1. A comma or point is
  // refused wherever it stands, and an empty table refuses every step.
  const double step = window.Numbers().Parse(typed).value_or(0);
  if (typed.contains(u',') || typed.contains(u'.') || step < 1 || step > host_.Table().RowCount()) {
    shell.Boxes.ShowErrorMessage(ErrorCode::InvalidEntry);
    return;
  }
  step_ = step;
}

void GraphicCursor::DropAt(double x) {
  if (curve_ == CursorCurve::None || !std::isfinite(x)) return;
  // The point is rounded as the readouts show it before the rows are compared with it. With one
  // decimal shown and rows at 1, 2 and 3, a drop at 2.4 goes to 3; on a reversed axis the first
  // row at or below the point is taken. If no row fits, the cursor stays.
  const double asReadOut = host_.Frame().Numbers().Read(host_.FormatPlotNumber(x));
  const bool isReversed = host_.Scale().UnitsPerPixelX() < 0;
  for (int row = 0; row < host_.Table().RowCount(); ++row) {
    const std::optional<double> rowX = host_.Table().Number(row, Column::X);
    if (!rowX || (isReversed ? *rowX > asReadOut : *rowX < asReadOut)) continue;
    cursorRow_ = row;
    return ShowGraphicCursor();
  }
}

void GraphicCursor::ShowGraphicCursor() {
  if (curve_ == CursorCurve::None) return;
  const ValuesTable& table = host_.Table();
  cursorRow_ = std::max(0, std::min(cursorRow_, table.RowCount() - 1));
  host_.ValidateAxisBounds();
  if (!MarkedPoint()) return;

  const auto cell = [&](Column column) {
    const std::optional<double> value = table.Number(cursorRow_, column);
    return value ? host_.FormatPlotNumber(*value) : QString();
  };
  readouts_[0]->setText("x = " + cell(Column::X));
  readouts_[1]->setText("Yf = " + cell(table.FColumn()));
  if (host_.Options().ShowsG) readouts_[2]->setText("Yg = " + cell(Column::G));
  // Comes after G because both use the third readout, and the derivative wins.
  if (const int order = host_.Options().DerivativeOrder) {
    readouts_[2]->setText(DerivativeName() + " = " + cell(DerivativeColumn(order)));
  }
  mark_->show();
  Arrange();
}

void GraphicCursor::ShowPointer(QPointF pixel) {
  const QPointF point = host_.PointAt(pixel);
  readouts_[0]->setText("x = " + host_.FormatPlotNumber(point.x()));
  readouts_[1]->setText("y = " + host_.FormatPlotNumber(point.y()));
  if (host_.Options().DerivativeOrder == 0) return;
  const double slope = host_.Scale().ForDerivative().ToPlot(pixel / kDesignScale).y();
  readouts_[2]->setText(DerivativeName() + " = " + host_.FormatPlotNumber(slope));
}

void GraphicCursor::Arrange() {
  const int left = host_.DrawingSurface()->width() - ScalePixels(5) - kReadoutSize.width();
  readouts_[0]->move(left - kReadoutSize.width() - ScalePixels(10), ScalePixels(10));
  readouts_[1]->move(left, ScalePixels(10));
  readouts_[2]->move(left, ScalePixels(36));
  const PlotOptions& options = host_.Options();
  // G is read out only while the cursor is on, as ShowPointer writes the third readout for a
  // derivative alone.
  readouts_[2]->setVisible(options.DerivativeOrder > 0 || (options.ShowsG && curve_ != CursorCurve::None));
  if (const std::optional<QPointF> point = MarkedPoint()) {
    mark_->move((host_.PixelOf(*point) - QRectF(mark_->rect()).center()).toPoint());
  }
}

void GraphicCursor::SetInk(const QColor& ink) {
  for (Label* readout : readouts_) SetTextColour(readout, ink);
}

void GraphicCursor::MoveTo(CursorCurve curve) {
  curve_ = curve;
  // ShowGraphicCursor brings the mark back only if the row has both numbers, so a curve without a
  // point there shows none.
  mark_->hide();
  Arrange();
  ShowGraphicCursor();
}

std::optional<QPointF> GraphicCursor::MarkedPoint() const {
  const ValuesTable& table = host_.Table();
  const std::optional<double> x = table.Number(cursorRow_, Column::X);
  const std::optional<double> y = table.Number(cursorRow_, curve_ == CursorCurve::G ? Column::G : table.FColumn());
  if (!x || !y) return std::nullopt;
  return QPointF(*x, *y);
}

QString GraphicCursor::DerivativeName() const { return 'y' + QString(host_.Options().DerivativeOrder, u'\''); }

}  // namespace velquo::evaluator

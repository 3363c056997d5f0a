#pragma once

#include <array>

#include "evaluator/ui/plot/plot_overlay.h"

namespace velquo::evaluator {

enum class CursorCurve { None, F, G };

// The mark that walks along the table's points, and the readouts that it shares with the mouse pointer.
class GraphicCursor {
 public:
  explicit GraphicCursor(PlotHost& host);

  CursorCurve OnCurve() const { return curve_; }
  // Puts the cursor on that curve, or switches it off if it is there already.
  void Toggle(CursorCurve curve);
  void LeaveG();

  // `direction` is 1 or -1.
  void Step(int direction);
  void AskForStep();
  // Goes to the first row at or past `x`.
  void DropAt(double x);
  void ShowGraphicCursor();

  void ShowPointer(QPointF pixel);
  // Follows the scale, and what is shown.
  void Arrange();
  void SetInk(const QColor& ink);

 private:
  void MoveTo(CursorCurve curve);
  std::optional<QPointF> MarkedPoint() const;
  QString DerivativeName() const;

  PlotHost& host_;
  Picture* mark_;
  std::array<Label*, 3> readouts_{};  // X, Y, and G(x) or the derivative.
  CursorCurve curve_ = CursorCurve::None;
  int cursorRow_ = 0;
  double step_ = 1;
};

}  // namespace velquo::evaluator

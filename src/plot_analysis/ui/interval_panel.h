#pragma once

#include <array>

#include "evaluator/ui/plot/plot_panel.h"
#include "plot_analysis/ui/analysis_context.h"

class QLineEdit;

namespace velquo::plot_analysis {

// What the interval is chosen for.
enum class IntervalMode { Integral, OrdinateDifference };

// The panel in which the user types an X interval or sets it with two cursors on the plot. In the integral's mode
// Apply stores the interval of integration; in the other it marks a difference of ordinates.
class IntervalPanel : public evaluator::PlotPanel {
 public:
  explicit IntervalPanel(AnalysisContext& context);

  // Opens the panel in that mode, or closes it when it is open in that mode already.
  void OpenOrClose(IntervalMode mode);
  void Cancel();
  // The same, but the focus stays where it is.
  void Hide();
  // Without the cursors, the panel or its boxes changing.
  bool IsOpenIn(IntervalMode mode) const { return isVisible() && mode_ == mode; }
  void ShowInterval(const QString& start, const QString& end);
  // Follows the plot's size and bounds.
  void Arrange();

 private:
  class Cursor;

  void Accept();
  // In the mode given, which is the panel's own but for the key that always applies an interval of integration.
  void Apply(IntervalMode mode);
  void ToggleCursors();
  void HideCursors();
  void PlaceIntervalCursors();
  void OnCursorDropped(int index);
  double ClampToShownX(double x) const;
  std::optional<double> Number(int index) const;
  void Refuse(ErrorCode code, int box);

  AnalysisContext& context_;
  IntervalMode mode_ = IntervalMode::Integral;
  std::array<QLineEdit*, 2> boxes_{};
  std::array<Cursor*, 2> cursors_{};
  Button* showCursors_;
  Label* hint_;
};

}  // namespace velquo::plot_analysis

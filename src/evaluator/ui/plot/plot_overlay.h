#pragma once

#include "evaluator/core/auto_scale.h"
#include "evaluator/core/plot_canvas.h"
#include "evaluator/core/table_sheets.h"
#include "shell/ui/tool_window.h"

namespace velquo::evaluator {

class Annotations;

// The most points that a table is tabulated with while an overlay asks for few.
inline constexpr int kFewPoints = 60;

// What the plot window offers to its parts and overlays.
class PlotHost {
 public:
  virtual ~PlotHost() = default;

  // For texts, boxes, the shell and `IsClosed`.
  virtual ToolWindow& Frame() = 0;
  // The parent of every control that lies on the plot. It has the focus while nothing else needs it.
  virtual QWidget* DrawingSurface() = 0;
  virtual ValuesTable& Table() = 0;
  virtual const PlotScale& Scale() const = 0;
  virtual const PlotOptions& Options() const = 0;
  virtual Annotations& Notes() = 0;

  QString FormatPlotNumber(double value);
  // Between plot coordinates and the widget coordinates of `DrawingSurface`.
  QPointF PixelOf(QPointF point) const { return Scale().ToSurface(point) * kDesignScale; }
  QPointF PointAt(QPointF pixel) const { return Scale().ToPlot(pixel / kDesignScale); }

  // Lets every overlay refresh itself, and draws. From within a `Refresh` it only draws.
  virtual void RedrawPlot() = 0;
  // Fits the bounds to the table and redraws. Without a mode it keeps the last one.
  virtual void AutoScalePlot(std::optional<AutoScaleMode> mode = std::nullopt) = 0;
  // Mends bounds that are no numbers or are equal.
  virtual void ValidateAxisBounds() = 0;

  // These four change `Options` and leave the redrawing to the caller. A derivative comes with its bound boxes and its
  // readout, and hides G(x); order 0 hides it.
  virtual void ShowDerivative(int order) = 0;
  virtual void HideG() = 0;
  virtual void ShowOriginAxes() = 0;
  virtual void ShowUnsmoothedF(bool shown) = 0;

  // If the evaluator is on the screen and the table has more than `kFewPoints` rows, tabulates that many over the shown
  // X range, which redraws, and gives true.
  virtual bool RetabulateWithFewPoints() = 0;

  // Has a child of `DrawingSurface` disabled whenever the commands are locked, as they are while a bound is typed.
  virtual void AddLockable(QWidget* control) = 0;
  // For long work: the menus, the bound boxes and the lockable controls take no input. ESC and closing still work.
  virtual void SetBusy(bool busy) = 0;

  virtual void PrintResultsTable(const ResultsTable& results) = 0;
};

// The places in the graph options menu that belong to overlays, from the top. The entry that shows G(x) stands between
// the third and the fourth; the last is in the submenu that joins points.
enum class MenuPlace {
  Regression,
  Integral,
  Derivatives,
  Extremes,
  Zeros,
  Interpolation,
  Smoothing,
  OtherCalculations,
  JoinedPoints,
};

// A tool that plugs into the plot window, and lives as long as it does.
class PlotOverlay {
 public:
  virtual ~PlotOverlay() = default;

  // Called once for each place, while `menu` ends there. The window adds the separators between the places.
  virtual void AddMenuEntries(MenuPlace, QMenu*) {}

  // Runs before each redraw and printout: the place to search, fit, fill panels and open boxes.
  virtual void Refresh() {}
  // Only draws. It also runs without `Refresh`, as when the window is resized, and must open no box.
  virtual void Draw(PlotCanvas&) const {}

  // True while the evaluator should replace a long table by one of `kFewPoints`.
  virtual bool WantsFewPoints() const { return false; }

  // The table has new rows and is not smoothed. An auto-scale follows.
  virtual void OnTableReplaced() {}
  // Before the auto-scale that every activation brings.
  virtual void OnActivated() {}
  // G(x) or a derivative has been shown or hidden; see `Options`.
  virtual void OnShownCurvesChanged() {}
  // At each auto-scale, Enter in a bound box and move of the graphic cursor. `shownX` ascends; while the X bounds are
  // automatic it has the table's exact ends, not the rounded ones of the boxes.
  virtual void OnBoundsValidated(Range /*shownX*/) {}
  // The text of an X bound has changed, by whatever means.
  virtual void OnXBoundChanged() {}
  // Enter in an X bound box, before the new bounds take effect.
  virtual void OnXBoundEntered() {}
  // The surface has a new size, and `Scale` knows it.
  virtual void OnResized() {}
  virtual void OnEscape() {}
  virtual void OnClosed() {}
};

}  // namespace velquo::evaluator

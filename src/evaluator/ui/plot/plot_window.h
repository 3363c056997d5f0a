/*
 * Holds the options, the scale and the finished picture of one plot, and offers them to overlays
 * and panels through PlotHost. The menus change the state through the public methods, which then
 * scale or redraw as the change requires. Whoever fills the table calls OnTableReplaced or
 * PrepareFor before opening the window. Events travel to the overlays through Tell, in the order
 * of overlays_.
 */
#pragma once

#include <optional>
#include <vector>

#include <QPixmap>

#include "evaluator/ui/evaluator.h"
#include "evaluator/ui/plot/annotations.h"
#include "evaluator/ui/plot/bound_boxes.h"
#include "evaluator/ui/plot/graphic_cursor.h"
#include "evaluator/ui/plot/palette_panel.h"
#include "evaluator/ui/plot/plot_menus.h"
#include "evaluator/ui/plot/table_source.h"
#include "evaluator/ui/plot/texts_panel.h"

namespace velquo::evaluator {

// Draws whatever the values table holds. It keeps the state of the plot, and its parts do the rest.
class PlotWindow : public ToolWindow, public PlotHost {
 public:
  PlotWindow(Shell& shell, Workspace& workspace);

  // For whoever fills the table. Opening the window afterwards scales and draws it.
  void OnTableReplaced();
  void PrepareFor(const PlotSeries& series);
  bool WantsFewPoints() const;

  // For the menus.
  template <typename Value>
  void SetOption(Value PlotOptions::*option, Value value) {
    // Fits options that need no new bounds, since it redraws without scaling. Decimals, G(x) and
    // bars have methods of their own for that reason.
    options_.*option = value;
    RedrawPlot();
  }
  void SelectPlotDecimals(int decimals);
  void ToggleG();
  void ToggleBars();
  void ToggleForcedOrigin();
  bool IsOriginForced() const { return bounds_.IsOriginForced(); }
  // False when nothing was printed.
  bool PrintGraph(Medium paper);
  void PrintValuesTable();
  void AddOverlayEntries(MenuPlace place, QMenu* menu) { Tell(&PlotOverlay::AddMenuEntries, place, menu); }
  GraphicCursor& Cursor() { return cursor_; }
  PalettePanel& Palette() { return *palette_; }
  TextsPanel& Texts() { return *texts_; }

  // As a PlotHost.
  ToolWindow& Frame() override { return *this; }
  QWidget* DrawingSurface() override { return surface_; }
  ValuesTable& Table() override { return table_; }
  const PlotScale& Scale() const override { return scale_; }
  const PlotOptions& Options() const override { return options_; }
  Annotations& Notes() override { return notes_; }
  void RedrawPlot() override;
  void AutoScalePlot(std::optional<AutoScaleMode> mode = std::nullopt) override;
  void ValidateAxisBounds() override;
  void ShowDerivative(int order) override;
  void HideG() override;
  void ShowOriginAxes() override { options_.ShowsOriginAxes = true; }
  void ShowUnsmoothedF(bool shown) override { options_.ShowsUnsmoothedF = shown; }
  bool RetabulateWithFewPoints() override;
  void AddLockable(QWidget* control) override { lockables_.push_back(control); }
  void SetBusy(bool busy) override;
  void PrintResultsTable(const ResultsTable& results) override;

 private:
  void OnActivated(FocusChange change) override;
  bool OnKeyPreview(QKeyEvent& key) override;
  void OnClosed() override;

  template <typename Event, typename... Arguments>
  void Tell(Event event, Arguments... arguments) {
    // A call through a pointer to a virtual method still runs the override of each overlay. The
    // list must not change during the loop.
    for (const auto& overlay : overlays_) (*overlay.*event)(arguments...);
  }

  void ConnectSurface();
  void OnResized();
  void OnBoundEntered(bool isXBound);
  void OnShownCurvesChanged();
  void ApplyColours();
  void ApplyLocks();
  void ApplyAxisScale();
  void ArrangeControls();
  void RefreshOverlays();
  void PaintPicture();
  void Draw(PlotCanvas& canvas) const;
  PlotView ViewFor(Medium target) const;
  PrintOutcome Print(const Sheet& sheet, ErrorCode failure);
  // Null unless the evaluator is on the screen.
  TableSource* Source() const;

  ValuesTable& table_;
  PlotOptions options_;
  // Derived from the bound boxes and the surface size; ApplyAxisScale and ArrangeControls replace
  // it whole.
  PlotScale scale_;
  // The last mode asked for, which AutoScalePlot uses again when it is given none.
  AutoScaleMode autoScaleMode_ = AutoScaleMode::F;
  QPixmap picture_;
  bool isRefreshing_ = false;
  bool isBusy_ = false;
  // Plain pointers that are never taken out, so each control must outlive the last change of the
  // locks.
  std::vector<QWidget*> lockables_;

  // Members are built in this order. The surface comes before the parts that receive the window as
  // their host, and options_ before texts_, which keeps a reference to ShowsLegends.
  QWidget* surface_;
  GraphicCursor cursor_;
  BoundBoxes bounds_;
  QWidget* about_;
  Annotations notes_;
  PalettePanel* palette_;
  TextsPanel* texts_;
  PlotOverlays overlays_;
  // Empty until the constructor has made the overlays; ApplyLocks and RedrawPlot on a visible
  // window need it filled.
  std::optional<PlotMenus> menus_;
};

}  // namespace velquo::evaluator

#pragma once

#include <array>

#include "evaluator/ui/plot/plot_panel.h"

namespace velquo::evaluator {

// Edits the colours of the plot, which the settings keep.
class PalettePanel : public PlotPanel {
 public:
  // `onColoursChanged` runs whenever the settings have been given other colours.
  PalettePanel(PlotHost& host, std::function<void()> onColoursChanged);

  void OpenOrCancel();

 private:
  void AddHeading(int index, TwipRect place, Phrase text);
  void AddRow(int top, PlotColorElement element, Phrase caption);
  void ChooseColour(int element);
  void SetSwatch(int element, ColourNumber colour);
  void SetSwatches(const PlotColours& colours);
  void ApplyPlotColours(const PlotColours& colours);
  void CloseWith(const PlotColours& colours);

  ToolWindow& window_;
  std::function<void()> onColoursChanged_;
  QMenu* rowMenu_;
  std::array<Label*, kPlotColourCount> swatches_{};
  PlotColours working_{};
  PlotColours atOpening_{};
  int pressedElement_ = 0;
};

}  // namespace velquo::evaluator

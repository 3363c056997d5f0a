#pragma once

#include <array>

#include "platform/core/colour.h"

namespace velquo::evaluator {

// In the order of `Settings::PlotColorTable`.
enum class PlotColorElement {
  Text,
  Background,
  Axes,
  Grid,
  F,
  Derivative,
  PositiveIntegral,
  NegativeIntegral,
  Regression,
  Interpolation,
  PositiveBars,
  NegativeBars,
  BarFill,
  SmoothedF,
  G,
};

inline constexpr int kPlotColourCount = 15;

using PlotColours = std::array<ColourNumber, kPlotColourCount>;

constexpr QColor ColourOf(const PlotColours& colours, PlotColorElement element) {
  return ToColour(colours[static_cast<int>(element)]);
}

// What the user has chosen to see. Each plot window starts with these.
struct PlotOptions {
  int PlotDecimals = 4;
  int PointSize = 0;        // The radius of a point's circle in pixels; 0 is a dot.
  int PrintLineWidth = 10;  // In 1/600 inch.
  int DerivativeOrder = 0;  // 0 while no derivative is shown.
  Qt::BrushStyle BarFill = Qt::NoBrush;
  bool ShowsG = false;
  bool ShowsUnsmoothedF = false;
  bool ShowsBars = false;
  bool ShowsGrid = false;
  bool ShowsOriginAxes = false;
  bool ShowsLegends = true;
  bool JoinsF = false;
  bool JoinsG = false;
  bool GuardsPoles = true;
};

}  // namespace velquo::evaluator

#pragma once

#include <functional>

#include "evaluator/core/plot_canvas.h"
#include "platform/core/locale.h"
#include "platform/sheet/sheet.h"

namespace velquo::evaluator {

// Draws the whole graph. `drawOverlays` has its turn after the curves, and before the bars and the origin's axes.
void PrintAnywhere(PlotCanvas& canvas, const ValuesTable& table, const std::function<void()>& drawOverlays);

// A page whose middle half is what `draw` puts on the canvas, whatever the size of the window.
Sheet GraphSheet(const Locale& locale, PlotView view, std::function<void(PlotCanvas&)> draw);

}  // namespace velquo::evaluator

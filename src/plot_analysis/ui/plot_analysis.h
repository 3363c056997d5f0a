#pragma once

#include "evaluator/ui/evaluator.h"
#include "evaluator/ui/plot/plot_overlay.h"

namespace velquo::plot_analysis {

// The analysis tools of one plot window, in the order in which they draw.
evaluator::PlotOverlays MakePlotAnalysis(evaluator::PlotHost& host);

}  // namespace velquo::plot_analysis

/*
 * Formats a number with the plot's chosen decimals and the user's locale.
 */
#include "evaluator/ui/plot/plot_overlay.h"

namespace velquo::evaluator {

QString PlotHost::FormatPlotNumber(double value) {
  return evaluator::FormatPlotNumber(value, Options().PlotDecimals, Frame().UserLocale());
}

}  // namespace velquo::evaluator

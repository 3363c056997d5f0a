/*
 * Finds a table position by its abscissa in one pass that needs no sorted input; NaN never
 * qualifies.
 */
#include "plot_analysis/core/ordinate_differences.h"

namespace velquo::plot_analysis {

std::optional<int> PointAtOrBelow(std::span<const double> x, double limit) {
  std::optional<int> best;
  for (int i = 0; i < std::ssize(x); ++i) {
    if (x[i] <= limit && (!best || x[i] >= x[*best])) best = i;
  }
  return best;
}

}  // namespace velquo::plot_analysis

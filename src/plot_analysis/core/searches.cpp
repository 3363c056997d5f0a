/*
 * Searches a list of values for zeros and for local extremes, and answers with positions in that
 * list, not with table rows. FindExtrema first thins the list of paired equals, compares
 * neighbours within the thinned list, and maps its finds back through `kept`.
 */
#include "plot_analysis/core/searches.h"

#include <cmath>

namespace velquo::plot_analysis {
namespace {

// Counts 0 as negative, so FindZeros rules out a 0 on either side before it asks.
int SignOf(double value) { return value > 0 ? 1 : -1; }

}  // namespace

std::vector<int> FindZeros(std::span<const double> values) {
  std::vector<int> zeros;
  const int count = static_cast<int>(values.size());
  for (int i = 0; i + 1 < count; ++i) {
    const double here = values[i];
    const double next = values[i + 1];
    if (here == 0) {
      zeros.push_back(i);
    } else if (next != 0 && SignOf(next) != SignOf(here)) {
      zeros.push_back(std::abs(next) < std::abs(here) ? i + 1 : i);
    }
  }
  if (count > 0 && values[count - 1] == 0) zeros.push_back(count - 1);
  return zeros;
}

Extrema FindExtrema(std::span<const double> values, int depth) {
  // Each pair of exactly two equal neighbours becomes its first value.
  std::vector<int> kept;
  const int count = static_cast<int>(values.size());
  for (int i = 0; i < count; ++i) {
    const bool endsPair = i > 0 && values[i] == values[i - 1];
    // In 1, 5, 5, 2 the second 5 is dropped, which leaves a maximum at position 1; in 5, 5, 5
    // nothing is dropped, and the equal neighbours fail both strict comparisons.
    const bool isPair =
        endsPair && (i < 2 || values[i - 2] != values[i]) && (i + 1 >= count || values[i + 1] != values[i]);
    if (!isPair) kept.push_back(i);
  }

  Extrema extrema;
  const int last = static_cast<int>(kept.size()) - 1;
  for (int r = 1; r < last; ++r) {
    const double value = values[kept[r]];
    int lower = 0;
    int higher = 0;
    for (int j = 1; j <= depth; ++j) {
      for (const int neighbour : {r - j, r + j}) {
        if (neighbour < 0 || neighbour > last) {
          ++lower;
          ++higher;
        } else {
          lower += values[kept[neighbour]] < value;
          higher += values[kept[neighbour]] > value;
        }
      }
    }
    // A place beyond the ends was counted as both lower and higher, so the full count is the same
    // everywhere: 4 at depth 2.
    if (lower == 2 * depth) extrema.Maxima.push_back(kept[r]);
    if (higher == 2 * depth) extrema.Minima.push_back(kept[r]);
  }
  return extrema;
}

}  // namespace velquo::plot_analysis

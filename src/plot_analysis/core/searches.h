#pragma once

#include <span>
#include <vector>

namespace velquo::plot_analysis {

// Positions in `values` where the values are 0, or where they change sign between neighbours; of such a pair, the
// one nearer to 0 (the first when both are as near). A value of 0 is listed once; a pair whose second value is 0 is
// no change of sign. Two changes whose nearer value is the same list it twice.
std::vector<int> FindZeros(std::span<const double> values);

struct Extrema {
  std::vector<int> Maxima;
  std::vector<int> Minima;
};

inline constexpr int kDeepestSearch = 4;

// A value is a maximum when its `depth` neighbours on both sides are all lower, or lie beyond the ends; a minimum
// likewise. The first and last values are never tested. Exactly two equal neighbours count as one value, the first,
// so that a peak midway between two rows is found; longer plateaus give nothing.
Extrema FindExtrema(std::span<const double> values, int depth);

}  // namespace velquo::plot_analysis

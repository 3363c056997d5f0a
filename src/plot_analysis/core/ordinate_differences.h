#pragma once

#include <optional>
#include <span>

namespace velquo::plot_analysis {

// The position of the point with the greatest X at or below `limit`, the last of equals; nothing when every X lies
// above it. A table that runs either way gives the point that a reader of the plot would take.
std::optional<int> PointAtOrBelow(std::span<const double> x, double limit);

}  // namespace velquo::plot_analysis

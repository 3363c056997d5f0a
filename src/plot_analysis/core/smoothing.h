#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace velquo::plot_analysis {

enum class SmoothingMethod { A, B };

inline constexpr int kFewestRowsForA = 5;
inline constexpr int kFewestRowsForB = 10;
inline constexpr int kMostPassesOfA = 10000;
inline constexpr int kFewestNeighboursOfB = 2;

// The most neighbours that method B takes for that many rows.
constexpr int MostNeighboursOfB(int rows) { return rows / 2; }
// What method B proposes: about 2 % of the rows.
constexpr int ProposedNeighboursOfB(int rows) { return std::max(kFewestNeighboursOfB, rows / 50); }
// Half the window of method B; the title shows twice this.
constexpr int HalfWindowOfB(int neighbours) { return (neighbours + 1) / 2; }

// `n` passes of a three-point mean; the first reads the values, and each later pass updates in place, so that a row's
// mean already uses the new value of the row before it. `keepGoing` is asked before each pass.
std::optional<std::vector<double>> SmoothByA(
    std::span<const double> values, int n, const std::function<bool()>& keepGoing = [] { return true; });

// The mean of each value and `HalfWindowOfB(n)` values on each side, the first and last value standing in for those
// beyond the ends. Its cost does not grow with `n`.
std::vector<double> SmoothByB(std::span<const double> values, int n);

}  // namespace velquo::plot_analysis

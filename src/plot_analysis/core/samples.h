#pragma once

#include <vector>

#include "evaluator/core/plot_scale.h"
#include "evaluator/core/values_table.h"

namespace velquo::plot_analysis {

using evaluator::Column;
using evaluator::Range;
using evaluator::ValuesTable;

// The rows of the table that have a number in both columns, in table order. A row whose evaluation failed is left
// out, so no gap, sign change or mean of an analysis ever uses it.
struct Samples {
  std::vector<int> Rows;
  std::vector<double> X;
  std::vector<double> Y;

  int Count() const { return static_cast<int>(Rows.size()); }
  bool IsEmpty() const { return Rows.empty(); }
};

// With `shown`, the numbers as the cells show them, which is what tests of equality need.
Samples ReadSamples(const ValuesTable& table, Column y, bool shown = false);

// The rows of the derivative of that order, left out where any of the rows of F that it is made from failed.
Samples ReadDerivativeSamples(const ValuesTable& table, int order, bool shown = false);

// The places at which an overlay curve is worked out: 301 from one end of the range to the other, counted so that
// the loop ends however close the ends are.
inline constexpr int kCurvePlaces = 301;
std::vector<double> CurvePlaces(Range x);

}  // namespace velquo::plot_analysis

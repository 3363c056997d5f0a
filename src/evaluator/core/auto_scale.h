#pragma once

#include <optional>

#include "evaluator/core/plot_scale.h"
#include "evaluator/core/values_table.h"

namespace velquo::evaluator {

enum class AutoScaleMode { F, G, Both };

// The exact bounds of what the table holds. An axis without a usable row has none.
struct DataBounds {
  // From the first row to the last, so that a descending table reverses the axis; for unordered rows, their extremes.
  std::optional<Range> X;
  std::optional<Range> Y;
  std::optional<Range> Derivative;
};

// `derivativeOrder` is 0 when no derivative is shown.
DataBounds MeasureTable(const ValuesTable& table, AutoScaleMode mode, int derivativeOrder);

// Bars rise from 0, so a bar chart is scaled to show where they start: otherwise the smallest bar would have no height.
void IncludeBarBase(DataBounds& bounds);

// An axis for values that are all the same.
Range RangeAround(double value);

}  // namespace velquo::evaluator

#pragma once

#include <vector>

#include <QString>

#include "platform/core/number_format.h"
#include "statistics/chart/core/chart_options.h"

namespace velquo::statistics {

// The values of one axis: its range, where the ticks fall and how they read.
struct AxisScale {
  double Minimum = 0;
  double Maximum = 1;
  bool IsLogarithmic = false;
  std::vector<double> Ticks;
  std::vector<QString> Labels;
  // The parts between the ends, counting a part that a range of its own leaves at either end.
  int Divisions = 1;

  // 0 at the minimum, 1 at the maximum; on a logarithmic axis the value must be positive.
  double Fraction(double value) const;
  bool Holds(double value) const;
};

struct AxisData {
  double Lowest = 0;
  double Highest = 0;
  // The smallest positive value, for a logarithmic axis.
  double LowestPositive = 0;
  bool IsEmpty = true;

  void Add(double value);
};

// A step of 1, 2, 2.5 or 5 times a power of ten, the least one that cuts `span` into at most `divisions` parts.
double RoundStep(double span, int divisions);

// `wantedDivisions` is the count that fits the room when the axis has none of its own. A range that is empty is
// widened, and a percent axis runs from 0, or -100 for negative data, to 100.
AxisScale ScaleAxis(const AxisData& data, const AxisOptions& options, int wantedDivisions, const NumberFormat& numbers,
                    bool fromZero);

// The text of a tick, free of the noise that the step leaves in its last digits.
QString TickLabel(double value, double step, const NumberFormat& numbers);

}  // namespace velquo::statistics

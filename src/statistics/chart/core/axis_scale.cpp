/*
 * Turns the extremes of some data and the user's options into an axis: its range, ticks and
 * labels. AxisData gathers the extremes, ScaleAxis settles a range whose low end lies below its
 * high end, and LinearScale or LogarithmicScale places the ticks, with RoundStep and TickLabel as
 * helpers. Small tolerances throughout absorb the rounding of binary fractions, and huge ranges
 * are handled in halves, because their width would overflow a double. Drawing code then maps
 * values through Fraction, which divides by the width of the range and so needs it to be more than
 * zero.
 */
#include "statistics/chart/core/axis_scale.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velquo::statistics {
namespace {

// Past this many decimals or digits a label takes the exponent form.
constexpr int kMostDecimals = 6;
constexpr double kLargestPlainLabel = 1e9;

}  // namespace

double AxisScale::Fraction(double value) const {
  if (IsLogarithmic) return (std::log10(value) - std::log10(Minimum)) / (std::log10(Maximum) - std::log10(Minimum));
  // Halves, where the range is wider than the largest number.
  if (!std::isfinite(Maximum - Minimum)) return (value / 2 - Minimum / 2) / (Maximum / 2 - Minimum / 2);
  return (value - Minimum) / (Maximum - Minimum);
}

bool AxisScale::Holds(double value) const {
  if (!std::isfinite(value) || (IsLogarithmic && value <= 0)) return false;
  // A billionth of the range, taken from halves so that it cannot overflow: an axis from 0 to 100
  // lets values stray by 1e-7.
  const double slack = 2e-9 * (Maximum / 2 - Minimum / 2);
  return value >= Minimum - slack && value <= Maximum + slack;
}

void AxisData::Add(double value) {
  if (!std::isfinite(value)) return;
  if (IsEmpty) {
    Lowest = Highest = value;
  } else {
    Lowest = std::min(Lowest, value);
    Highest = std::max(Highest, value);
  }
  IsEmpty = false;
  // Zero stands for no positive value yet.
  if (value > 0 && (LowestPositive == 0 || value < LowestPositive)) LowestPositive = value;
}

double RoundStep(double span, int divisions) {
  const double rough = span / std::max(divisions, 1);
  // Catches an empty or reversed span, NaN and infinity, for which the logarithm below gives no
  // usable power.
  if (!(rough > 0) || !std::isfinite(rough)) return 1;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (const double mantissa : {1.0, 2.0, 2.5, 5.0, 10.0}) {
    // A span of 12 in 5 parts gives a rough step of 2.4 and a power of 1, so 1 and 2 are too small
    // and 2.5 is taken. The tolerance keeps a rough step a hair above 2 from jumping to 2.5.
    if (mantissa * power >= rough * (1 - 1e-9)) return mantissa * power;
  }
  return 10 * power;
}

QString TickLabel(double value, double step, const NumberFormat& numbers) {
  // Sums of steps may miss zero by a trace, such as 5e-17 with a step of 0.1, which would read as
  // a number of its own.
  if (std::abs(value) < step * 1e-6) value = 0;
  // Taking the larger of the two gives the zero of an axis with huge steps the same exponent form
  // as its neighbours.
  const double magnitude = std::max(std::abs(value), step);
  if (magnitude >= kLargestPlainLabel || step < std::pow(10.0, -kMostDecimals)) {
    // Whole mantissas leave a bare separator before the E, which is removed: `2.E+09` becomes
    // `2E+09`.
    return numbers.Text(value, "0.###E+00").replace(QString(numbers.DecimalSeparator()) + 'E', "E");
  }
  // A step of 0.05 gives 1.3, rounded up to 2 decimals; 20 gives a negative number, raised to 0.
  // The tolerance keeps 0.1 at one decimal.
  const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 0, kMostDecimals);
  // A step of 2.5 needs one more.
  const double scaled = step * std::pow(10.0, decimals);
  const int extra = std::abs(scaled - std::round(scaled)) > 1e-6 ? 1 : 0;
  const std::string pattern = decimals + extra == 0 ? "0" : "0." + std::string(decimals + extra, '#');
  QString text = numbers.Text(value, pattern);
  // The optional digits vanish from whole values and leave `3.`, say, with its separator at the
  // end.
  if (text.endsWith(numbers.DecimalSeparator())) text.chop(1);
  return text;
}

namespace {

AxisScale LinearScale(double low, double high, const AxisOptions& options, int wanted, const NumberFormat& numbers) {
  AxisScale scale;
  int divisions = options.Divisions.value_or(wanted);
  double step = 0;
  if (options.Auto) {
    step = std::isfinite(high - low) ? RoundStep(high - low, divisions) : 2 * RoundStep(high / 2 - low / 2, divisions);
    // With a count of its own the axis keeps it, and grows the step until the data fit.
    for (int tries = 0; tries < 8; ++tries) {
      // Ends move outwards to multiples of the step. Data from 9 to 51 with 5 parts wanted get a
      // step of 10 and run from 0 to 60, in 6 parts. With a count of 5 of its own the axis would
      // stop at 50, short of 51.
      scale.Minimum = std::floor(low / step + 1e-9) * step;
      scale.Maximum = options.Divisions ? scale.Minimum + divisions * step : std::ceil(high / step - 1e-9) * step;
      if (scale.Maximum >= high - 1e-9 * step) break;
      // One percent more pushes RoundStep on to the next round step: 10 becomes 20, and the axis
      // of 5 parts now runs from 0 to 100.
      step = RoundStep(step * 1.01 * divisions, divisions);
    }
    // Each end is divided before the subtraction, so that a very wide range does not overflow.
    divisions =
        std::clamp(static_cast<int>(std::lround(scale.Maximum / step - scale.Minimum / step)), 1, kMostDivisions);
  }
  // A range asked for keeps its ends, with round steps inside it unless it has a count of its own.
  if (!options.Auto && !options.Divisions && std::isfinite(high - low)) {
    scale.Minimum = low;
    scale.Maximum = high;
    step = RoundStep(high - low, wanted);
    // First and last whole multiples inside the range: from 3 to 47 with a step of 10 they are 1
    // and 4, for ticks at 10, 20, 30 and 40.
    const double first = std::ceil(low / step - 1e-9);
    const double last = std::floor(high / step + 1e-9);
    for (double i = first; i <= last; ++i) {
      // Multiplied, not summed up, so that rounding errors do not build up from tick to tick.
      const double tick = i * step;
      scale.Ticks.push_back(tick);
      scale.Labels.push_back(TickLabel(tick, step, numbers));
    }
    scale.Divisions = std::clamp(static_cast<int>(std::lround((high - low) / step)), 1, kMostDivisions);
    return scale;
  }
  // Round ends beyond the largest number give way to the data's own.
  if (!options.Auto || !std::isfinite(scale.Maximum) || !std::isfinite(scale.Minimum)) {
    divisions = options.Divisions.value_or(wanted);
    scale.Minimum = low;
    scale.Maximum = high;
    step = high / divisions - low / divisions;
  }
  scale.Divisions = divisions;
  const bool isWide = !std::isfinite(scale.Maximum - scale.Minimum);
  for (int i = 0; i <= divisions; ++i) {
    const double share = static_cast<double>(i) / divisions;
    // The last tick is the maximum itself, free of rounding. Across a wide range the ends are
    // blended, since their difference is infinite.
    const double tick = i == divisions ? scale.Maximum
                        : isWide       ? scale.Minimum * (1 - share) + scale.Maximum * share
                                       : scale.Minimum + i * step;
    scale.Ticks.push_back(tick);
    scale.Labels.push_back(TickLabel(tick, step, numbers));
  }
  return scale;
}

AxisScale LogarithmicScale(double low, double high, const AxisOptions& options, const NumberFormat& numbers) {
  AxisScale scale;
  scale.IsLogarithmic = true;
  if (options.Auto) {
    scale.Minimum = std::pow(10.0, std::floor(std::log10(low) + 1e-9));
    scale.Maximum = std::pow(10.0, std::ceil(std::log10(high) - 1e-9));
    if (!std::isfinite(scale.Maximum)) scale.Maximum = high;
    if (scale.Maximum <= scale.Minimum) scale.Maximum = scale.Minimum * 10;
  } else {
    scale.Minimum = low;
    scale.Maximum = high;
  }
  // Ticks stand on whole powers of ten within the range, so an axis asked to run from 20 to 5000
  // has them at 100 and 1000 alone.
  const int firstDecade = static_cast<int>(std::ceil(std::log10(scale.Minimum) - 1e-9));
  const int lastDecade = static_cast<int>(std::floor(std::log10(scale.Maximum) + 1e-9));
  const int decades = std::max(1, lastDecade - firstDecade);
  // Whole division: 4 decades in 2 parts tick every second decade, but in 3 parts every one, which
  // gives more parts than asked for.
  const int every = std::max(1, decades / options.Divisions.value_or(decades));
  for (int decade = firstDecade; decade <= lastDecade; decade += every) {
    const double tick = std::pow(10.0, decade);
    scale.Ticks.push_back(tick);
    // The tick serves as its own step, which gives 0.001 the three decimals it needs.
    scale.Labels.push_back(std::abs(decade) < kMostDecimals ? TickLabel(tick, tick, numbers)
                                                            : numbers.Text(tick, "0E+00"));
  }
  // The size is made signed first: a range such as 20 to 50 has no ticks, and the count must come
  // out as 1.
  scale.Divisions = std::max(1, static_cast<int>(scale.Ticks.size()) - 1);
  return scale;
}

}  // namespace

AxisScale ScaleAxis(const AxisData& data, const AxisOptions& options, int wantedDivisions, const NumberFormat& numbers,
                    bool fromZero) {
  wantedDivisions = std::clamp(wantedDivisions, kFewestDivisions, kMostDivisions);
  AxisOptions used = options;
  if (used.Divisions) used.Divisions = std::clamp(*used.Divisions, kFewestDivisions, kMostDivisions);
  if (used.Type == ScaleType::Percent) {
    used.Auto = true;
    return LinearScale(!data.IsEmpty && data.Lowest < 0 ? -100 : 0, 100, used, wantedDivisions, numbers);
  }
  if (used.Type == ScaleType::Logarithmic) {
    double low = used.Auto ? data.LowestPositive : used.Minimum;
    double high = used.Auto ? data.Highest : used.Maximum;
    // Without positive data the axis starts at 1, and a high end that is not above the low one
    // becomes ten times it. Written as negations, the tests catch NaN as well.
    if (!(low > 0)) low = 1;
    if (!(high > low)) high = low * 10;
    return LogarithmicScale(low, high, used, numbers);
  }
  double low = used.Auto ? (data.IsEmpty ? 0 : data.Lowest) : used.Minimum;
  double high = used.Auto ? (data.IsEmpty ? 1 : data.Highest) : used.Maximum;
  if (used.Auto && fromZero) {
    low = std::min(low, 0.0);
    high = std::max(high, 0.0);
  }
  if (!(high > low)) {
    // One value, or none: a range of one unit around it, or one that its own size makes visible.
    const double half = low == 0 ? 1 : std::abs(low) / 2;
    low -= fromZero && low >= 0 ? 0 : half;
    high += fromZero && high < 0 ? 0 : half;
    // Needed for a range asked for in reverse: 100 to -200 has become 50 to -150 by now, and ends
    // as 50 to 51.
    if (!(high > low)) high = low + 1;
  }
  constexpr double kLargest = std::numeric_limits<double>::max();
  // Widening a value near the largest double may have reached infinity, which LinearScale could
  // not divide into steps.
  low = std::max(low, -kLargest);
  high = std::min(high, kLargest);
  return LinearScale(low, high, used, wantedDivisions, numbers);
}

}  // namespace velquo::statistics

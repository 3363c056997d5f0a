#include "evaluator/core/interval.h"

#include <algorithm>
#include <cmath>

#include "evaluator/core/plot_scale.h"
#include "evaluator/core/values_table.h"
#include "platform/core/checked_math.h"
#include "platform/core/decimal_digits.h"
#include "texts/common.h"

namespace velquo::evaluator {
namespace {

constexpr double kUsualPoints = 200;
constexpr double kFewestPoints = 3;
constexpr double kMostPoints = 1000;
// A point that is less than this share of a step from the end is the end.
constexpr double kEndTolerance = 1e-6;

std::optional<Range> EndsOf(const IntervalTexts& texts, NumberFormat format) {
  const std::optional<double> start = format.Parse(texts.Start);
  const std::optional<double> end = format.Parse(texts.End);
  if (!start || !end) return std::nullopt;
  return Range{*start, *end};
}

// A product or a sum in two parts, of which the second is what rounding took off the first.
struct TwoPart {
  double High;
  double Low;
};

TwoPart Product(double a, double b) {
  const double high = a * b;
  return {high, std::fma(a, b, -high)};
}

TwoPart Sum(double a, double b) {
  const double high = a + b;
  const double fromB = high - a;
  return {high, (a - (high - fromB)) + (b - fromB)};
}

// The point `share` of `whole` steps from `start` to `end`: (start * (whole - share) + end * share) / whole, to within
// a unit of its last place however near 0 it lies, so that a point that is exactly 0 comes out as 0. The ends are first
// brought near 1 by a power of two, which changes none of their digits, so that no product passes the largest double;
// what that takes from an end far smaller than the other is never seen but in the first point, which is the start.
double PointBetween(double start, double end, double share, double whole) {
  const double largest = std::max(std::abs(start), std::abs(end));
  if (share == 0 || largest == 0) return start;
  const int exponent = std::ilogb(largest);
  const TwoPart fromStart = Product(std::ldexp(start, -exponent), whole - share);
  const TwoPart fromEnd = Product(std::ldexp(end, -exponent), share);
  const TwoPart sum = Sum(fromStart.High, fromEnd.High);
  const double low = sum.Low + fromStart.Low + fromEnd.Low;
  const double quotient = sum.High / whole;
  const double remainder = std::fma(-quotient, whole, sum.High);
  const double point = std::ldexp(quotient + (remainder + low) / whole, exponent);
  return std::clamp(point, std::min(start, end), std::max(start, end));
}

void WriteIfFinite(QString& text, double value, NumberFormat format) {
  if (std::isfinite(value)) text = format.Text(value);
}

double TowardsTheEnd(IntervalTexts& texts, double increment, double span, NumberFormat format) {
  if ((increment < 0) != (span < 0)) texts.Increment = format.Text(-increment);
  return std::copysign(increment, span);
}

// The count in its box, which is rewritten if it is no number or below `fewest`.
double UsablePointCount(IntervalTexts& texts, double fewest, NumberFormat format) {
  const std::optional<double> typed = format.Parse(texts.Points);
  if (typed && *typed >= fewest) return *typed;
  const double points = typed ? kFewestPoints : kUsualPoints;
  texts.Points = format.Text(points);
  return points;
}

}  // namespace

std::optional<ErrorCode> CheckEnds(const IntervalTexts& texts, NumberFormat format) {
  const std::optional<Range> ends = EndsOf(texts, format);
  if (!ends) return ErrorCode::IntervalEndMissing;
  if (ends->Min == ends->Max) return ErrorCode::IntervalEndsEqual;
  return std::nullopt;
}

std::vector<ErrorCode> AcceptPointCount(IntervalTexts& texts, const Locale& locale) {
  const NumberFormat format = locale.Numbers;
  std::vector<ErrorCode> faults;
  double points = UsablePointCount(texts, kFewestPoints, format);
  if (points > kMostPoints) {
    points = kUsualPoints;
    faults.push_back(ErrorCode::TooManyPoints);
  }
  // A table that failed at its first point leaves that word as its start.
  const bool lacksStart = texts.Start.isEmpty() || texts.Start == locale.Text(Txt::ErrorWord);
  if (lacksStart || texts.End.isEmpty()) faults.push_back(ErrorCode::IntervalEndMissing);
  SetPointCount(texts, points, format);
  return faults;
}

std::optional<ErrorCode> AcceptIncrement(IntervalTexts& texts, NumberFormat format) {
  const auto refuse = [&texts](ErrorCode fault) {
    texts.Increment = "0";
    return fault;
  };
  const std::optional<double> increment = format.Parse(texts.Increment);
  if (!increment) return refuse(ErrorCode::InvalidEntry);
  if (const std::optional<ErrorCode> fault = CheckEnds(texts, format)) return fault;
  const Range ends = *EndsOf(texts, format);
  if (std::abs(ends.SpanOver(*increment)) < 1 - kEndTolerance) return refuse(ErrorCode::IncrementTooLarge);
  if (*increment == 0) return ErrorCode::ZeroIncrement;
  const double towardsTheEnd = TowardsTheEnd(texts, *increment, ends.Max - ends.Min, format);
  WriteIfFinite(texts.Points, ends.SpanOver(towardsTheEnd) + 1, format);
  return std::nullopt;
}

void SetPointCount(IntervalTexts& texts, double points, NumberFormat format) {
  texts.Points = format.Text(points);
  if (const std::optional<Range> ends = EndsOf(texts, format)) {
    WriteIfFinite(texts.Increment, ends->SpanOver(points - 1), format);
  }
}

Sampling::Sampling(IntervalTexts& texts, NumberFormat format)
    : start_(format.Read(texts.Start)), end_(format.Read(texts.End)), endText_(texts.End), byPoints_(texts.ByPoints) {
  if (byPoints_) {
    steps_ = UsablePointCount(texts, 2, format) - 1;
    step_ = Checked(Range{start_, end_}.SpanOver(steps_));
  } else {
    step_ = TowardsTheEnd(texts, format.Read(texts.Increment), end_ - start_, format);
    if (step_ == 0) throw MathWarning{ErrorCode::ZeroIncrement};
    steps_ = Range{start_, end_}.SpanOver(step_);
  }
}

bool Sampling::IsLast(int index) const { return index > 0 && index >= steps_ - kEndTolerance; }

double Sampling::X(int index) const {
  if (IsLast(index)) return end_;
  const double x = byPoints_ ? PointBetween(start_, end_, index, steps_) : std::fma(index, step_, start_);
  return RoundToDigits(x, DecimalDigits::kDoublePrecision);
}

}  // namespace velquo::evaluator

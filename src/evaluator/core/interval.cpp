#include "evaluator/core/interval.h"

#include <cmath>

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

std::optional<double> SpanOf(const IntervalTexts& texts, NumberFormat format) {
  const std::optional<double> start = format.Parse(texts.Start);
  const std::optional<double> end = format.Parse(texts.End);
  if (!start || !end) return std::nullopt;
  return *end - *start;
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
  const std::optional<double> span = SpanOf(texts, format);
  if (!span) return ErrorCode::IntervalEndMissing;
  if (*span == 0) return ErrorCode::IntervalEndsEqual;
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
  const double span = *SpanOf(texts, format);
  if (std::abs(span / *increment) < 1 - kEndTolerance) return refuse(ErrorCode::IncrementTooLarge);
  if (*increment == 0) return ErrorCode::ZeroIncrement;
  WriteIfFinite(texts.Points, span / TowardsTheEnd(texts, *increment, span, format) + 1, format);
  return std::nullopt;
}

void SetPointCount(IntervalTexts& texts, double points, NumberFormat format) {
  texts.Points = format.Text(points);
  if (const std::optional<double> span = SpanOf(texts, format)) {
    WriteIfFinite(texts.Increment, *span / (points - 1), format);
  }
}

Sampling::Sampling(IntervalTexts& texts, NumberFormat format)
    : start_(format.Read(texts.Start)), end_(format.Read(texts.End)), endText_(texts.End), byPoints_(texts.ByPoints) {
  const double span = Checked(end_ - start_);
  if (byPoints_) {
    steps_ = UsablePointCount(texts, 2, format) - 1;
    step_ = span / steps_;
  } else {
    step_ = TowardsTheEnd(texts, format.Read(texts.Increment), span, format);
    if (step_ == 0) throw MathWarning{ErrorCode::ZeroIncrement};
    steps_ = span / step_;
  }
}

bool Sampling::IsLast(int index) const { return index > 0 && index >= steps_ - kEndTolerance; }

double Sampling::X(int index) const {
  if (IsLast(index)) return end_;
  const double offset = byPoints_ ? (end_ - start_) * index / steps_ : index * step_;
  return RoundToDigits(start_ + offset, DecimalDigits::kDoublePrecision);
}

}  // namespace velquo::evaluator

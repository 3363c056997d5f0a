#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "platform/core/locale.h"
#include "shell/core/error_catalogue.h"

namespace velquo::evaluator {

// The interval of x as its boxes hold it.
struct IntervalTexts {
  QString Start;
  QString End;
  QString Points;
  QString Increment;
  bool ByPoints = true;

  bool operator==(const IntervalTexts&) const = default;
};

// Why there is no interval between the two ends, if there is none.
std::optional<ErrorCode> CheckEnds(const IntervalTexts& texts, NumberFormat format);

// Each mends the value just typed, makes the other one agree with it, and gives what the user must be told.
std::vector<ErrorCode> AcceptPointCount(IntervalTexts& texts, const Locale& locale);
std::optional<ErrorCode> AcceptIncrement(IntervalTexts& texts, NumberFormat format);

// Makes both the count and the increment ask for that many points.
void SetPointCount(IntervalTexts& texts, double points, NumberFormat format);

// The values of x at which a function is tabulated. The last is the end itself, however short the step to it.
class Sampling {
 public:
  // Mends a count that cannot be used and an increment of the wrong sign. Throws MathWarning for an increment of 0, and
  // MathError for a text that is no number.
  Sampling(IntervalTexts& texts, NumberFormat format);

  double Step() const { return step_; }
  bool IsLast(int index) const;
  // Rounded to the digits that its cell shows.
  double X(int index) const;
  const QString& EndText() const { return endText_; }

 private:
  double start_;
  double end_;
  QString endText_;
  bool byPoints_;
  double step_ = 0;
  double steps_ = 0;  // How many fit in the interval; not always a whole number.
};

}  // namespace velquo::evaluator

#pragma once

// Compares a shown number with its exact value, as text.

#include <gtest/gtest.h>

#include "platform/core/number_format.h"
#include "support/oracle/exact.h"

namespace velquo::oracle {

// Whether `shown` is the text of a value within `roundings` units of rounding of `exact`, as a routine that works in
// doubles reaches it: any text from that of the least such value to that of the greatest. A value that is not 0 may
// not show as 0.
inline testing::AssertionResult ShownWithin(const QString& shown, const Exact& exact, double roundings,
                                            NumberFormat format) {
  const Exact reach = abs(exact) * roundings * kRoundoff;
  const double least = format.Read(format.Text(static_cast<double>(exact - reach)));
  const double most = format.Read(format.Text(static_cast<double>(exact + reach)));
  const std::optional<double> value = format.Parse(shown);
  if (value && *value >= least && *value <= most && (*value != 0 || exact == 0)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "shows " << shown.toStdString() << " for "
                                     << format.Text(static_cast<double>(exact)).toStdString();
}

}  // namespace velquo::oracle

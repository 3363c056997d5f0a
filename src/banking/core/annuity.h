#pragma once

#include "platform/core/double_double.h"

namespace velquo::banking {

enum class PaymentTiming { MonthEnd, MonthStart };

// Growth at a fixed rate a period, in two-double arithmetic, so that the factors keep some 30 digits: a double's
// (1 + r)^n would lose the cents of large totals. The number of periods need not be whole, and what has no finite
// result throws MathError.
class Compounding {
 public:
  explicit Compounding(double rate);

  double Rate() const { return rate_; }
  // (1 + rate)^periods.
  DoubleDouble Factor(double periods) const;
  // What a payment of 1 each period is worth at the end, with every digit of the interest at a tiny rate.
  DoubleDouble AccumulatedValue(double periods, PaymentTiming timing) const;
  // What payments of 1 are worth at the start.
  DoubleDouble PresentValue(double periods, PaymentTiming timing) const;

 private:
  // A payment at the start of a period earns that period's interest too.
  DoubleDouble TimingFactor(PaymentTiming timing) const;
  // ((1 + rate)^periods − 1) / rate, or 1 − (1 + rate)^−periods over rate when `discounted`.
  DoubleDouble GrowthOverRate(double periods, bool discounted) const;

  double rate_;
  // A rate of −100 % or less has no logarithm; its powers are taken in double precision.
  bool hasLogarithm_;
  DoubleDouble logOfBase_;   // ln(1 + rate).
  DoubleDouble logPerRate_;  // ln(1 + rate) / rate, 1 at a rate of 0.
};

// The unknowns of the annuity equation.

// What must be paid each period to repay `debt`.
DoubleDouble LoanPayment(const Compounding& rate, double periods, DoubleDouble debt, PaymentTiming timing);

// What `capital` and a `contribution` made each period grow to.
DoubleDouble FutureValue(const Compounding& rate, double periods, DoubleDouble contribution, DoubleDouble capital,
                         PaymentTiming timing);

// How much of a loan's payment number `period`, counted from 1, repays capital.
DoubleDouble PrincipalPart(const Compounding& rate, int period, double periods, DoubleDouble payment,
                           PaymentTiming timing);

// The rate at which those payments repay `debt`; negative when they add up to less.
double PeriodicRate(double periods, double payment, double debt, PaymentTiming timing);

// How many payments repay `debt`. They must exceed its interest.
double NumberOfPeriods(double rate, double payment, double debt, PaymentTiming timing);

}  // namespace velquo::banking

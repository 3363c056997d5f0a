#pragma once

namespace velquo::banking {

enum class PaymentTiming { MonthEnd, MonthStart };

// The unknowns of the annuity equation. A rate is a fraction for one period, the number of periods need not be whole,
// and each function throws MathError when it has no finite result.

// What must be paid each period to repay `debt`.
double LoanPayment(double rate, double periods, double debt, PaymentTiming timing);

// What `capital` and a `contribution` made each period grow to.
double FutureValue(double rate, double periods, double contribution, double capital, PaymentTiming timing);

// What the capital and the contributions earn: the future value less the capital and what was paid in, but worked out
// without those subtractions, which would lose the last digits of a small interest beside a large capital.
double InterestEarned(double rate, double periods, double contribution, double capital, PaymentTiming timing);

// How much of a loan's payment number `period`, counted from 1, repays capital.
double PrincipalPart(double rate, int period, double periods, double payment, PaymentTiming timing);

// The rate at which those payments repay `debt`; negative when they add up to less.
double PeriodicRate(double periods, double payment, double debt, PaymentTiming timing);

// How many payments repay `debt`. They must exceed its interest.
double NumberOfPeriods(double rate, double payment, double debt, PaymentTiming timing);

}  // namespace velquo::banking

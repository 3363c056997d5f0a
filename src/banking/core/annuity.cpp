#include "banking/core/annuity.h"

#include <cmath>
#include <numeric>

#include "platform/core/checked_math.h"

namespace velquo::banking {
namespace {

// (1 + rate)^periods. It goes through ln(1 + rate), since 1 + rate keeps few of a small rate's digits.
double Compound(double rate, double periods) {
  return rate > -1 ? Checked(std::exp(periods * std::log1p(rate))) : Power(1 + rate, periods);
}

// (1 + rate)^periods - 1, without the loss of digits that the subtraction brings for a small rate.
double Growth(double rate, double periods) {
  return rate > -1 ? Checked(std::expm1(periods * std::log1p(rate))) : Power(1 + rate, periods) - 1;
}

// A payment at the start of a period earns that period's interest too.
double TimingFactor(double rate, PaymentTiming timing) { return timing == PaymentTiming::MonthStart ? 1 + rate : 1; }

// What a payment of 1 each period is worth at the end.
double AccumulatedValue(double rate, double periods, PaymentTiming timing) {
  return rate == 0 ? periods : TimingFactor(rate, timing) * Growth(rate, periods) / rate;
}

// The point between the two at which `test` changes its answer.
double Bisect(double from, double to, const auto& test) {
  constexpr int kHalvings = 100;
  const bool answerAtStart = test(from);
  for (int halving = 0; halving < kHalvings; ++halving) {
    const double middle = std::midpoint(from, to);
    (test(middle) == answerAtStart ? from : to) = middle;
  }
  return from;
}

}  // namespace

// debt · q / accumulated value, with q = (1 + rate)^periods. When q is above 1 it may overflow while the payment
// stays finite, so the payment is then taken as debt · rate / (1 − q⁻¹), where q⁻¹ only underflows.
double LoanPayment(double rate, double periods, double debt, PaymentTiming timing) {
  const double exponent = rate > -1 ? periods * std::log1p(rate) : 0;
  if (exponent > 0) return Divide(debt * rate, Checked(-std::expm1(-exponent) * TimingFactor(rate, timing)));
  return Divide(debt * Compound(rate, periods), Checked(AccumulatedValue(rate, periods, timing)));
}

// The capital's growth is added to it, as the capital times (1 + rate)^periods would lose the growth's last digits.
double FutureValue(double rate, double periods, double contribution, double capital, PaymentTiming timing) {
  return Checked(capital + capital * Growth(rate, periods) + contribution * AccumulatedValue(rate, periods, timing));
}

double InterestEarned(double rate, double periods, double contribution, double capital, PaymentTiming timing) {
  return Checked(capital * Growth(rate, periods) + contribution * (AccumulatedValue(rate, periods, timing) - periods));
}

// The payment discounted over the periods left. Subtracting the interest on the debt gives the same in theory, but
// loses every digit in a long loan.
double PrincipalPart(double rate, int period, double periods, double payment, PaymentTiming timing) {
  if (period == 1 && timing == PaymentTiming::MonthStart) return payment;
  return Checked(payment * Compound(rate, period - 1 - periods));
}

// The present value of the payments is monotonic in the rate, so there is one root at most. The search runs over
// ln(1 + rate), which cannot step below -100 %.
double PeriodicRate(double periods, double payment, double debt, PaymentTiming timing) {
  constexpr double kGuess = 0.1;
  constexpr double kFirstReach = 0.125;
  constexpr double kLastReach = 16;
  const auto overpays = [&](double logRate) {
    const double rate = std::expm1(logRate);
    const double presentValue = rate == 0 ? periods : -std::expm1(-periods * logRate) / rate;
    return payment * presentValue * TimingFactor(rate, timing) > debt;
  };
  Checked(periods);
  // A single payment made at once bears no interest, whatever the rate.
  if (periods == 1 && timing == PaymentTiming::MonthStart) throw MathError(MathFault::InvalidArgument);

  const double start = std::log1p(kGuess);
  for (double reach = kFirstReach; reach <= kLastReach; reach *= 2) {
    for (const double end : {start - reach, start + reach}) {
      if (overpays(end) != overpays(start)) return std::expm1(Bisect(start, end, overpays));
    }
  }
  throw MathError(MathFault::InvalidArgument);
}

double NumberOfPeriods(double rate, double payment, double debt, PaymentTiming timing) {
  // A payment that is all interest must not pass for a larger one through rounding.
  constexpr double kAllInterest = 1 - 1e-14;
  if (rate == 0) return Divide(debt, payment);
  const double interestShare = Divide(debt * rate, payment * TimingFactor(rate, timing));
  if (interestShare >= kAllInterest) throw MathError(MathFault::InvalidArgument);
  return Divide(-std::log1p(-interestShare), std::log1p(rate));
}

}  // namespace velquo::banking

#include "banking/core/annuity.h"

#include <cmath>
#include <numeric>

#include "platform/core/checked_math.h"

namespace velquo::banking {
namespace {

using double_double::Sum;

// e^x and e^x − 1 meet the range of a double here.
constexpr double kLogOfLargest = 709.78;
constexpr double kLogOfSmallest = -745.2;

// Σ w^k / (k + 1)! = (e^w − 1) / w, for |w| ≤ 2^-10, where ten terms reach below 2^-106.
DoubleDouble TaylorOfExpm1OverArgument(DoubleDouble w) {
  constexpr int kTerms = 10;
  DoubleDouble sum = 1;
  for (int k = kTerms; k >= 1; --k) sum = w * sum / (k + 1) + 1;
  return sum;
}

// e^x − 1 for |x| ≤ ln 2 / 2: the series of x / 2^9, then e^2y − 1 = (e^y − 1)(e^y − 1 + 2) back up, which keeps
// the digits of a small result.
DoubleDouble SmallExpm1(DoubleDouble x) {
  constexpr int kHalvings = 9;
  const DoubleDouble y = double_double::ScaledByPowerOfTwo(x, -kHalvings);
  DoubleDouble growth = y * TaylorOfExpm1OverArgument(y);
  for (int doubling = 0; doubling < kHalvings; ++doubling) growth = growth * (growth + 2);
  return growth;
}

const DoubleDouble& LogOfTwo() {
  static const DoubleDouble logOfTwo = double_double::Logarithm(2);
  return logOfTwo;
}

// e^x = 2^k e^t, with t = x − k ln 2 within ln 2 / 2.
DoubleDouble Exp(DoubleDouble x) {
  if (x.High > kLogOfLargest) throw MathError(MathFault::Overflow);
  if (x.High < kLogOfSmallest) return 0;
  const double twos = std::nearbyint(x.High / LogOfTwo().High);
  const DoubleDouble power = SmallExpm1(x - LogOfTwo() * twos) + 1;
  const DoubleDouble result = double_double::ScaledByPowerOfTwo(power, static_cast<int>(twos));
  Checked(result.High);
  return result;
}

// (e^w − 1) / w, 1 at w = 0.
DoubleDouble Expm1OverArgument(DoubleDouble w) {
  constexpr double kTaylorReach = 0x1p-10;
  constexpr double kSmallReach = 0.34;
  if (std::abs(w.High) <= kTaylorReach) return TaylorOfExpm1OverArgument(w);
  return (std::abs(w.High) <= kSmallReach ? SmallExpm1(w) : Exp(w) - 1) / w;
}

struct Logarithms {
  DoubleDouble OfBase;   // ln(1 + rate).
  DoubleDouble PerRate;  // ln(1 + rate) / rate.
};

// For a rate above −1. Near 0 through ln(1 + r) = 2 atanh(s) with s = r / (2 + r), whose series keeps every digit of
// a tiny rate; elsewhere as ln of the double nearest to 1 + r, plus the rest over it.
Logarithms LogarithmsOf(double rate) {
  constexpr double kSeriesReach = 0.29;  // |s| ≤ 0.17.
  constexpr int kSeriesTerms = 22;       // 0.17^44 is below 2^-110.
  if (std::abs(rate) > kSeriesReach) {
    const DoubleDouble base = Sum(1, rate);
    const DoubleDouble log = double_double::Logarithm(base.High) + DoubleDouble(base.Low) / base.High;
    return {log, log / rate};
  }
  const DoubleDouble twoAndRate = Sum(2, rate);
  const DoubleDouble s = DoubleDouble(rate) / twoAndRate;
  const DoubleDouble square = s * s;
  DoubleDouble series = 0;
  for (int k = kSeriesTerms - 1; k >= 0; --k) series = series * square + DoubleDouble(1) / DoubleDouble(2 * k + 1);
  return {DoubleDouble(2) * s * series, DoubleDouble(2) * series / twoAndRate};
}

double TimingFactor(double rate, PaymentTiming timing) { return timing == PaymentTiming::MonthStart ? 1 + rate : 1; }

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

Compounding::Compounding(double rate) : rate_(Checked(rate)), hasLogarithm_(rate > -1) {
  if (!hasLogarithm_) return;
  const Logarithms logarithms = LogarithmsOf(rate);
  logOfBase_ = logarithms.OfBase;
  logPerRate_ = logarithms.PerRate;
}

DoubleDouble Compounding::Factor(double periods) const {
  return hasLogarithm_ ? Exp(logOfBase_ * periods) : DoubleDouble(Power(1 + rate_, periods));
}

DoubleDouble Compounding::AccumulatedValue(double periods, PaymentTiming timing) const {
  return TimingFactor(timing) * GrowthOverRate(periods, false);
}

DoubleDouble Compounding::PresentValue(double periods, PaymentTiming timing) const {
  return TimingFactor(timing) * GrowthOverRate(periods, true);
}

DoubleDouble Compounding::TimingFactor(PaymentTiming timing) const {
  return timing == PaymentTiming::MonthStart ? Sum(1, rate_) : DoubleDouble(1);
}

// ((1 + r)^n − 1) / r = n · (ln(1 + r) / r) · (e^z − 1) / z with z = n ln(1 + r): no factor underflows at a tiny
// rate, and none cancels.
DoubleDouble Compounding::GrowthOverRate(double periods, bool discounted) const {
  if (!hasLogarithm_) {
    const double factor = Power(1 + rate_, periods);
    return DoubleDouble(discounted ? 1 - Divide(1, factor) : factor - 1) / rate_;
  }
  const DoubleDouble exponent = logOfBase_ * periods;
  return logPerRate_ * periods * Expm1OverArgument(discounted ? -exponent : exponent);
}

// debt / present value. With a falling factor the present value may overflow while the payment stays finite, so the
// payment is then taken as debt · (1 + r)^n / accumulated value, where the power only underflows.
DoubleDouble LoanPayment(const Compounding& rate, double periods, DoubleDouble debt, PaymentTiming timing) {
  const bool grows = rate.Rate() > -1 && rate.Rate() * periods > 0;
  const DoubleDouble payment = grows ? debt / rate.PresentValue(periods, timing)
                                     : debt * rate.Factor(periods) / rate.AccumulatedValue(periods, timing);
  Checked(payment.High);
  return payment;
}

DoubleDouble FutureValue(const Compounding& rate, double periods, DoubleDouble contribution, DoubleDouble capital,
                         PaymentTiming timing) {
  const DoubleDouble value = capital * rate.Factor(periods) + contribution * rate.AccumulatedValue(periods, timing);
  Checked(value.High);
  return value;
}

// The payment discounted over the periods left. Subtracting the interest on the debt gives the same in theory, but
// loses every digit in a long loan.
DoubleDouble PrincipalPart(const Compounding& rate, int period, double periods, DoubleDouble payment,
                           PaymentTiming timing) {
  if (period == 1 && timing == PaymentTiming::MonthStart) return payment;
  return payment * rate.Factor(period - 1 - periods);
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

// The fits against least squares worked out in high precision on the exact data, compared as the keys show them.

#include <cmath>
#include <iomanip>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/number_format.h"
#include "shell/core/error_catalogue.h"
#include "statistics/core/data/regression.h"
#include "support/oracle/exact.h"
#include "support/oracle/shown_text.h"

namespace velquo::statistics {
namespace {

using oracle::Exact;

// One format both writes the fitted figure and is handed to the comparison, so the two agree on
// the separator.
const NumberFormat kPoint('.');

// The exact coefficient, or whether it lies beyond the range of a double.
struct ExactCoefficient {
  // Not to be compared once IsBeyondRange is set: Exponential puts 0 here, Plain leaves the figure
  // itself.
  Exact Value;
  bool IsBeyondRange = false;
};

// e^x, judged by x: the exact e^-10^180 underflows to 0.
ExactCoefficient Exponential(const Exact& x) {
  // The limits are about 709.78 and -708.40. As min() is the smallest normal double, a result
  // among the subnormals counts as beyond the range too.
  const bool beyond =
      x > log(Exact(std::numeric_limits<double>::max())) || x < log(Exact(std::numeric_limits<double>::min()));
  return {beyond ? Exact(0) : exp(x), beyond};
}

ExactCoefficient Plain(const Exact& x) { return {x, oracle::IsBeyondRange(x)}; }

struct ExactFit {
  ExactCoefficient A;
  ExactCoefficient B;
};

// Each model becomes a line v = slope * u + intercept: y = a x + b as it stands, y = b x^a through
// ln x and ln y, y = b a^x through ln y alone. So b is e^intercept except in the linear model, and
// a is e^slope only in the exponential one. X {1, 2, 3} with Y {3, 12, 27} under Power gives slope
// 2 and intercept ln 3, hence a = 2 and b = 3. Values that go through a logarithm must be
// positive.
ExactFit FitExactly(const std::vector<double>& x, const std::vector<double>& y, RegressionModel model) {
  std::vector<Exact> u;
  std::vector<Exact> v;
  for (std::size_t i = 0; i < x.size(); ++i) {
    // The double is widened before the logarithm is taken, so no rounding to double enters the
    // reference.
    u.push_back(model == RegressionModel::Power ? log(Exact(x[i])) : Exact(x[i]));
    v.push_back(model == RegressionModel::Linear ? Exact(y[i]) : log(Exact(y[i])));
  }
  Exact meanU = 0;
  Exact meanV = 0;
  for (std::size_t i = 0; i < u.size(); ++i) {
    meanU += u[i];
    meanV += v[i];
  }
  meanU /= u.size();
  meanV /= v.size();
  Exact uv = 0;
  Exact uu = 0;
  for (std::size_t i = 0; i < u.size(); ++i) {
    uv += (u[i] - meanU) * (v[i] - meanV);
    uu += (u[i] - meanU) * (u[i] - meanU);
  }
  // Needs at least two different X, or uu is 0; callers see to that.
  const Exact slope = uv / uu;
  const Exact intercept = meanV - slope * meanU;
  return {model == RegressionModel::Exponential ? Exponential(slope) : Plain(slope),
          model == RegressionModel::Linear ? Plain(intercept) : Exponential(intercept)};
}

// The shown text is that of a double within two units of rounding of the exact figure.
void ExpectShown(const char* name, double shown, const Exact& exact) {
  EXPECT_TRUE(oracle::ShownWithin(kPoint.Text(shown), exact, 2, kPoint)) << name;
}

// The range flags must agree, and a coefficient is compared only if both sides have it in range.
// ASSERT_TRUE leaves this helper but not the test that called it, so a caller with a loop has to
// look for failures itself.
void CheckFit(const std::vector<double>& x, const std::vector<double>& y, RegressionModel model) {
  SCOPED_TRACE(testing::Message() << "model " << static_cast<int>(model) << ", x from " << std::setprecision(17)
                                  << x.front() << ", y from " << y.front() << ", " << x.size() << " pairs");
  const std::optional<Regression> fit = ComputeRegression(x, y, model);
  ASSERT_TRUE(fit);
  const ExactFit exact = FitExactly(x, y, model);
  EXPECT_EQ(fit->IsABeyondRange, exact.A.IsBeyondRange);
  EXPECT_EQ(fit->IsBBeyondRange, exact.B.IsBeyondRange);
  if (!fit->IsABeyondRange && !exact.A.IsBeyondRange) ExpectShown("a", fit->RegressionA, exact.A.Value);
  if (!fit->IsBBeyondRange && !exact.B.IsBeyondRange) ExpectShown("b", fit->RegressionB, exact.B.Value);
}

TEST(RegressionOracle, FitsClusteredAndHugeDataToEveryDigitShown) {
  // The fixed seed repeats the same data on every run with the same standard library.
  std::mt19937_64 engine(5103);
  std::uniform_real_distribution<double> uniform(0, 1);
  // Both ends are included: whole(3, 12) floors 3 + 10 * u with u below 1, which gives 3 to 12.
  const auto whole = [&](double from, double to) { return std::floor(from + (to - from + 1) * uniform(engine)); };
  for (int i = 0; i < 3000; ++i) {
    const int count = static_cast<int>(whole(3, 12));
    std::vector<double> x;
    std::vector<double> y;
    const int family = i % 5;
    // Every base is positive, as Power takes ln x. The huge family stays below 4.5 * 1E307 after
    // its spread, inside the range of a double, though the squares of such X are far outside it.
    const double base = family == 0   ? whole(1000, 50000)                            // X within 10 of a whole number
                        : family == 1 ? std::pow(10.0, -300 + 600 * uniform(engine))  // X of any scale, clustered
                        : family == 2 ? std::pow(10.0, 250 + 57 * uniform(engine))    // huge X, spread
                        : family == 3 ? whole(1900, 2100)                             // years
                                      : std::pow(10.0, -5 + 10 * uniform(engine));    // ordinary X
    for (int k = 0; k < count; ++k) {
      switch (family) {
        case 0:
        case 3:
          x.push_back(base + whole(0, 10));
          break;
        case 1:
          // At most 1E-6 of the base separates these X, so the fit rests on their last digits.
          x.push_back(base * (1 + 1E-9 * whole(0, 1000)));
          break;
        default:
          x.push_back(base * (0.5 + 4 * uniform(engine)));
          break;
      }
      // Clustered ordinates too, and ordinates of any size.
      y.push_back(i % 2 == 0 ? whole(1, 100) : std::pow(10.0, -100 + 200 * (i % 7) / 7.0) * (1 + uniform(engine)));
    }
    // Few values drawn from a small cluster can all coincide; such data have no slope, and
    // FitExactly would divide by 0.
    if (std::ranges::min(x) == std::ranges::max(x)) continue;
    for (const RegressionModel model :
         {RegressionModel::Linear, RegressionModel::Power, RegressionModel::Exponential}) {
      CheckFit(x, y, model);
    }
    // Stops at the first data set that fails, so that its trace is not buried under thousands of
    // others.
    if (testing::Test::HasFailure()) return;
  }
}

TEST(RegressionOracle, ShowsTheFiguresThatWentWrongRight) {
  const std::vector<double> x = {50007, 50000, 50001, 50002};
  const std::vector<double> y = {38, 87, 8, 66};
  const std::optional<Regression> power = ComputeRegression(x, y, RegressionModel::Power);
  ASSERT_TRUE(power);
  // ln b is about 183.7, where neighbouring doubles lie 2.8E-14 apart. That step becomes a
  // relative error of b, enough to change the last of the 15 digits shown.
  EXPECT_EQ(kPoint.Text(power->A()), "-16.6451752415636");
  EXPECT_EQ(kPoint.Text(power->B()), "5.97069375004088E+79");
  CheckFit(x, y, RegressionModel::Power);

  // Years: b is e^-957.6, far below the range of a double, and so is every estimate made with it.
  const std::vector<double> years = {2015, 2016, 2017, 2018, 2019, 2020, 2021, 2022, 2023, 2024};
  const std::vector<double> sales = {120, 131, 139, 150, 158, 167, 178, 190, 201, 214};
  const std::optional<Regression> growth = ComputeRegression(years, sales, RegressionModel::Power);
  ASSERT_TRUE(growth);
  EXPECT_TRUE(growth->IsBBeyondRange);
  // The flags are separate: the slope remains readable although b is lost.
  EXPECT_FALSE(growth->IsABeyondRange);
  EXPECT_THROW(growth->B(), MathWarning);
  EXPECT_THROW(growth->EstimateY(2025), MathWarning);
  EXPECT_THROW(growth->EstimateX(220), MathWarning);
  CheckFit(years, sales, RegressionModel::Power);
  // With X taken as it is, ln b is only roughly -121, so b is in range and both coefficients are
  // compared.
  CheckFit(years, sales, RegressionModel::Exponential);
}

}  // namespace
}  // namespace velquo::statistics

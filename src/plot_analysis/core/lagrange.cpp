#include "plot_analysis/core/lagrange.h"

#include <cmath>
#include <limits>

namespace velquo::plot_analysis {
namespace {

// A product is brought back near 1 before it can leave this range; one more factor of any double cannot overflow it.
constexpr double kLargest = 0x1p+400;
constexpr double kSmallest = 0x1p-400;

struct Product {
  double Mantissa = 1;
  int Exponent = 0;

  void Multiply(double factor) {
    Mantissa *= factor;
    const double size = std::abs(Mantissa);
    if (size > kLargest || (size < kSmallest && size != 0)) Normalise();
  }
  void Normalise() {
    int exponent = 0;
    Mantissa = std::frexp(Mantissa, &exponent);
    Exponent += exponent;
  }
};

}  // namespace

std::optional<LagrangePolynomial> LagrangePolynomial::Fit(std::span<const double> x, std::span<const double> y,
                                                          const std::function<bool()>& keepGoing) {
  LagrangePolynomial polynomial;
  const std::size_t count = x.size();
  polynomial.terms_.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (!keepGoing()) return std::nullopt;
    Product weight;
    bool isAlone = true;
    for (std::size_t j = 0; j < count; ++j) {
      if (j == i) continue;
      const double difference = x[i] - x[j];
      if (difference == 0) isAlone = false;
      weight.Multiply(difference);
    }
    weight.Normalise();
    polynomial.terms_.push_back({x[i], y[i], {weight.Mantissa, weight.Exponent}, isAlone && weight.Mantissa != 0});
  }
  return polynomial;
}

std::optional<double> LagrangePolynomial::ValueAt(double x) const {
  // P(x) = l(x) * sum of y(i) / (w(i) * (x - x(i))), with l(x) the product of every (x - x(j)).
  Product whole;
  for (const Term& term : terms_) {
    if (term.X == x) {
      if (!term.HasTerm) return 0.0;
      return term.Y;
    }
    whole.Multiply(x - term.X);
  }
  whole.Normalise();

  // Each term as a mantissa and an exponent, summed at the largest exponent among them.
  thread_local std::vector<std::pair<double, int>> parts;
  parts.clear();
  int highest = std::numeric_limits<int>::min();
  for (const Term& term : terms_) {
    if (!term.HasTerm) continue;
    int exponent = 0;
    const double mantissa = std::frexp(term.Y / (term.Weight.Mantissa * (x - term.X)), &exponent);
    if (mantissa == 0 || !std::isfinite(mantissa)) continue;
    parts.emplace_back(mantissa, exponent - term.Weight.Exponent);
    highest = std::max(highest, parts.back().second);
  }
  if (parts.empty()) return 0.0;
  double sum = 0;
  for (const auto& [mantissa, exponent] : parts) sum += std::ldexp(mantissa, exponent - highest);
  const double value = std::ldexp(sum * whole.Mantissa, highest + whole.Exponent);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace velquo::plot_analysis

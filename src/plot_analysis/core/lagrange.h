#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace velquo::plot_analysis {

// The Lagrange polynomial through a set of points, in barycentric form. Its weights are worked out once, with their
// binary exponents kept apart, so that neither they nor the products of many factors overflow. Two points with the
// same X have no term, as neither can have a basis polynomial of its own.
class LagrangePolynomial {
 public:
  // Nothing when `keepGoing`, asked once for each point, says to stop. The work grows with the square of the points.
  static std::optional<LagrangePolynomial> Fit(
      std::span<const double> x, std::span<const double> y,
      const std::function<bool()>& keepGoing = [] { return true; });

  // Nothing where the value is not finite.
  std::optional<double> ValueAt(double x) const;

 private:
  // A number as mantissa * 2^exponent.
  struct Scaled {
    double Mantissa = 1;
    int Exponent = 0;
  };
  struct Term {
    double X;
    double Y;
    // The product of the differences to every other point.
    Scaled Weight;
    bool HasTerm;
  };

  std::vector<Term> terms_;
};

}  // namespace velquo::plot_analysis

#pragma once

#include <cstdint>
#include <optional>

#include "matrices/core/exact.h"

namespace velquo::matrices {

// Where a result is rounded for the user: at its 15th significant digit, or at `Decimals` where that is coarser.
struct ShownPlaces {
  std::optional<int> Decimals;
  // Halves go away from zero, as the grids and the display round, or to the even digit, as the lists do.
  bool HalvesToEven = false;
};

// The places of the solutions box: 8 decimals, halves to the even digit.
inline constexpr ShownPlaces kListedPlaces{.Decimals = 8, .HalvesToEven = true};

// The roundings of some thousands of Quad operations, which a value rebuilt from residues and powers of ten takes.
inline constexpr double kRebuiltError = 0x1p-96;

// A result known exactly, to be rounded once for the user: an approximation, and where that leaves the rounding in
// doubt, as it does for a value that lies on a half of the last digit shown, the exact comparison with that half.
class ExactValue {
 public:
  virtual ~ExactValue() = default;
  virtual ScaledQuad Approximation() const = 0;
  // A bound on |approximation - value| / |value|.
  virtual double RelativeError() const { return kRebuiltError; }
  // The sign of |value| - digits x 10^exponent.
  virtual int CompareMagnitude(std::uint64_t digits, long exponent) const = 0;
};

// A value known only by a computed approximation, within `relativeError`. Where that leaves the rounding in doubt,
// the approximation settles it, and InDoubt() tells so.
class ComputedValue : public ExactValue {
 public:
  explicit ComputedValue(ScaledQuad value, double relativeError = 0) : value_(value), error_(relativeError) {}
  explicit ComputedValue(Quad value) { value_.MultiplyBy(value); }
  ScaledQuad Approximation() const override { return value_; }
  double RelativeError() const override { return error_; }
  int CompareMagnitude(std::uint64_t digits, long exponent) const override;
  bool InDoubt() const { return inDoubt_; }

 private:
  ScaledQuad value_;
  double error_ = 0;
  mutable bool inDoubt_ = false;
};

// The value rounded once; 0 as Digits 0.
ShownDecimal Rounded(const ExactValue& value, const ShownPlaces& places = {});

// The double of that decimal, which the number formats show as it is. Throws MathWarning{OutOfRange} beyond the
// range of normal doubles, below as above.
double ShownValue(const ExactValue& value, const ShownPlaces& places = {});
double DoubleOf(const ShownDecimal& decimal);

}  // namespace velquo::matrices

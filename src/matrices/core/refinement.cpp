#include "matrices/core/refinement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "matrices/core/big_integer.h"
#include "matrices/core/working_number.h"

namespace velquo::matrices {
namespace {

__extension__ typedef unsigned __int128 Wide;

constexpr int kMostBits = 600;

// A sum of products in fixed point, over kWords lanes of 64 bits that carry only when it is read, whose lowest bit is
// worth 2^Lowest. Terms below that bit are cut, each by less than it.
class FixedPointSum {
 public:
  static constexpr int kWords = 6;
  // Room above a bound on the largest term for the sum of many.
  static constexpr int kBitsBelowLargest = 300;

  explicit FixedPointSum(int largestExponent) : lowest_(largestExponent - kBitsBelowLargest) {}

  // Adds or takes away value x 2^exponent.
  void Add(Wide value, int exponent, bool subtract) {
    int position = exponent - lowest_;
    if (position < 0) {
      ++cut_;
      value = position <= -128 ? 0 : value >> -position;
      position = 0;
    }
    if (value == 0) return;
    const int word = position / 64;
    const int bit = position % 64;
    const auto low = static_cast<std::uint64_t>(value);
    const auto high = static_cast<std::uint64_t>(value >> 64);
    const std::uint64_t shifted[3] = {low << bit, bit == 0 ? high : (low >> (64 - bit)) | (high << bit),
                                      bit == 0 ? 0 : high >> (64 - bit)};
    // Each lane takes its part with no carry, which it holds for far more terms than any sum has.
    for (int index = 0; index < 3 && word + index < kWords; ++index) {
      const auto part = static_cast<Lane>(shifted[index]);
      lanes_[word + index] += subtract ? -part : part;
    }
  }

  // The sum, to within 2^-104 of itself.
  DoubleDouble Value() const {
    // The carries of the lanes, from the lowest, in two's complement.
    std::array<std::uint64_t, kWords> magnitude{};
    Lane carry = 0;
    for (int index = 0; index < kWords; ++index) {
      const Lane lane = lanes_[index] + carry;
      magnitude[index] = static_cast<std::uint64_t>(lane);
      carry = lane >> 64;
    }
    const bool negative = (magnitude[kWords - 1] >> 63) != 0;
    if (negative) {
      std::uint64_t borrow = 1;
      for (std::uint64_t& word : magnitude) {
        word = ~word + borrow;
        borrow = borrow != 0 && word == 0 ? 1 : 0;
      }
    }
    int top = kWords - 1;
    while (top >= 0 && magnitude[top] == 0) --top;
    if (top < 0) return {};
    Quad leading = 0;
    for (int index = top; index >= std::max(0, top - 2); --index)
      leading = leading * static_cast<Quad>(0x1p64) + magnitude[index];
    const int exponent = lowest_ + 64 * std::max(0, top - 2);
    const DoubleDouble value = FromQuad<DoubleDouble>(negative ? -leading : leading);
    return {std::ldexp(value.High, exponent), std::ldexp(value.Low, exponent)};
  }

  // A bound on what the cut terms lost.
  double CutError() const { return cut_ == 0 ? 0 : std::ldexp(static_cast<double>(cut_), lowest_); }

 private:
  int lowest_;
  long cut_ = 0;
  __extension__ typedef __int128 Lane;
  std::array<Lane, kWords> lanes_{};
};

// A double as mantissa x 2^Exponent, with a mantissa of at most 53 bits.
struct BinaryPart {
  bool Negative = false;
  std::uint64_t Mantissa = 0;
  int Exponent = 0;
};

BinaryPart PartOf(double value) {
  if (value == 0) return {};
  int exponent = 0;
  const double fraction = std::frexp(std::abs(value), &exponent);
  return {.Negative = value < 0,
          .Mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53)),
          .Exponent = exponent - 53};
}

// Exponent of a bound on the magnitude: |value| < 2^BoundExponent.
int BoundExponent(DoubleDouble value) { return std::ilogb(value.High) + 2; }

}  // namespace

std::optional<InverseRefinement> InverseRefinement::Of(const Matrix& square, const std::vector<Quad>& approximate) {
  const int order = square.Rows();
  InverseRefinement refinement(order);
  std::vector<ShownDecimal> decimals;
  for (int row = 0; row < order; ++row) {
    for (int column = 0; column < order; ++column) {
      ShownDecimal decimal = ShownDecimalOf(square(row, column));
      while (decimal.Digits != 0 && decimal.Digits % 10 == 0) {
        decimal.Digits /= 10;
        ++decimal.Exponent;
      }
      decimals.push_back(decimal);
    }
  }
  constexpr int kNone = std::numeric_limits<int>::max();
  refinement.columnExponents_.assign(order, kNone);
  refinement.rowExponents_.assign(order, kNone);
  for (int row = 0; row < order; ++row) {
    for (int column = 0; column < order; ++column) {
      const ShownDecimal& decimal = decimals[refinement.At(row, column)];
      if (decimal.Digits != 0) {
        refinement.columnExponents_[column] = std::min(refinement.columnExponents_[column], decimal.Exponent);
      }
    }
  }
  for (int row = 0; row < order; ++row) {
    for (int column = 0; column < order; ++column) {
      const ShownDecimal& decimal = decimals[refinement.At(row, column)];
      if (decimal.Digits != 0) {
        refinement.rowExponents_[row] =
            std::min(refinement.rowExponents_[row], decimal.Exponent - refinement.columnExponents_[column]);
      }
    }
  }
  for (int row = 0; row < order; ++row) {
    for (int column = 0; column < order; ++column) {
      const ShownDecimal& decimal = decimals[refinement.At(row, column)];
      Whole whole{.Negative = decimal.Negative};
      if (decimal.Digits != 0) {
        const int shift = decimal.Exponent - refinement.columnExponents_[column] - refinement.rowExponents_[row];
        if (shift * 3.33 + 50 > kMostBits) return std::nullopt;
        BigInteger value(static_cast<std::uint32_t>(decimal.Digits >> 32));
        value.MultiplyBy(std::uint64_t{1} << 32);
        value.Add(BigInteger(static_cast<std::uint32_t>(decimal.Digits)));
        value.MultiplyByPowerOfTen(shift);
        const std::vector<std::uint32_t>& limbs = value.Limbs();
        for (size_t index = 0; index < limbs.size(); index += 2) {
          const std::uint64_t high = index + 1 < limbs.size() ? limbs[index + 1] : 0;
          whole.Limbs.push_back(limbs[index] | (high << 32));
        }
        whole.Bits = 64 * static_cast<int>(whole.Limbs.size() - 1) + (64 - __builtin_clzll(whole.Limbs.back()));
      }
      refinement.wholes_.push_back(std::move(whole));
    }
  }
  // X of N = 10^C X of A 10^R.
  for (int row = 0; row < order; ++row) {
    for (int column = 0; column < order; ++column) {
      const int exponent = refinement.columnExponents_[row] + refinement.rowExponents_[column];
      refinement.inverse_.push_back(
          FromQuad<DoubleDouble>(approximate[refinement.At(row, column)] * PowerOfTen(exponent)));
    }
  }
  refinement.FormResidual();
  return refinement;
}

void InverseRefinement::FormResidual() {
  // Column by column, so that the inner sums run along memory.
  std::vector<std::array<BinaryPart, 2>> parts(inverse_.size());
  std::vector<int> bounds(inverse_.size());
  for (int row = 0; row < order_; ++row) {
    for (int column = 0; column < order_; ++column) {
      const DoubleDouble value = inverse_[At(row, column)];
      const size_t transposed = At(column, row);
      parts[transposed] = {PartOf(value.High), PartOf(value.Low)};
      bounds[transposed] = value.High == 0 ? std::numeric_limits<int>::min() / 2 : BoundExponent(value);
    }
  }
  residual_.assign(inverse_.size(), {});
  residualBounds_.assign(inverse_.size(), 0);
  for (int row = 0; row < order_; ++row) {
    const Whole* wholes = wholes_.data() + At(row, 0);
    for (int column = 0; column < order_; ++column) {
      const std::array<BinaryPart, 2>* taken = parts.data() + At(column, 0);
      const int* takenBounds = bounds.data() + At(column, 0);
      int largest = row == column ? 1 : std::numeric_limits<int>::min() / 2;
      for (int step = 0; step < order_; ++step) {
        if (wholes[step].Bits != 0) largest = std::max(largest, wholes[step].Bits + takenBounds[step]);
      }
      FixedPointSum sum(largest);
      if (row == column) sum.Add(1, 0, false);
      for (int step = 0; step < order_; ++step) {
        const Whole& whole = wholes[step];
        if (whole.Bits == 0) continue;
        for (const BinaryPart& part : taken[step]) {
          if (part.Mantissa == 0) continue;
          const bool subtract = whole.Negative == part.Negative;
          for (size_t limb = 0; limb < whole.Limbs.size(); ++limb) {
            sum.Add(static_cast<Wide>(whole.Limbs[limb]) * part.Mantissa, part.Exponent + 64 * static_cast<int>(limb),
                    subtract);
          }
        }
      }
      const DoubleDouble value = sum.Value();
      residual_[At(row, column)] = value;
      residualBounds_[At(row, column)] =
          ((std::abs(value.High) + std::abs(value.Low)) * (1 + 0x1p-100) + sum.CutError()) * (1 + 0x1p-50);
    }
  }
}

// X R, the correction of X that its residual R gives.
void InverseRefinement::FormCorrections() {
  corrections_.assign(inverse_.size(), {});
  for (int row = 0; row < order_; ++row) {
    DoubleDouble* correction = corrections_.data() + At(row, 0);
    for (int step = 0; step < order_; ++step) {
      const DoubleDouble factor = inverse_[At(row, step)];
      if (factor.High == 0) continue;
      const DoubleDouble* taken = residual_.data() + At(step, 0);
      for (int column = 0; column < order_; ++column) correction[column] = correction[column] + factor * taken[column];
    }
  }
}

void InverseRefinement::Correct() {
  for (size_t index = 0; index < inverse_.size(); ++index) inverse_[index] = inverse_[index] + corrections_[index];
  corrections_.clear();
  FormResidual();
}

double InverseRefinement::ResidualNorm() const {
  double norm = 0;
  for (int column = 0; column < order_; ++column) {
    double sum = 0;
    for (int row = 0; row < order_; ++row) sum += residualBounds_[At(row, column)];
    norm = std::max(norm, sum);
  }
  return norm;
}

std::vector<Quad> InverseRefinement::Inverse() const {
  std::vector<Quad> inverse;
  for (int row = 0; row < order_; ++row) {
    for (int column = 0; column < order_; ++column) {
      const size_t index = At(row, column);
      inverse.push_back((ToQuad(inverse_[index]) + ToQuad(corrections_[index])) *
                        PowerOfTen(-columnExponents_[row] - rowExponents_[column]));
    }
  }
  return inverse;
}

// With R = I - N X, the inverse of N is X (I - R)^-1 = X + X R + X R R (I - R)^-1, and Inverse() is X + C, C the
// product X R summed in DoubleDouble from the residual as formed. Where D bounds |X R| entry by entry, the error is
// at most |C - X R| + D |R| + D |R| |R| (I - |R|)^-1; the last term is bounded, row by row, by the largest of the row
// of D |R| times the norm of |R| (I - |R|)^-1, from the sums of the columns of |R|, so that the bound of an entry far
// smaller than the others of its row is still its own.
std::vector<double> InverseRefinement::RelativeErrors() const {
  const double unbounded = std::numeric_limits<double>::infinity();
  std::vector<double> errors(inverse_.size(), unbounded);
  const double norm = ResidualNorm();
  if (!(norm < 0.5)) return errors;
  // Sums of products of doubles, which round by less than 1E-12 of themselves.
  const auto times = [this](const std::vector<double>& left, const std::vector<double>& right) {
    std::vector<double> product(left.size(), 0);
    for (int row = 0; row < order_; ++row) {
      for (int step = 0; step < order_; ++step) {
        const double factor = left[At(row, step)];
        if (factor == 0) continue;
        for (int column = 0; column < order_; ++column) product[At(row, column)] += factor * right[At(step, column)];
      }
    }
    for (double& value : product) value *= 1 + 1E-12;
    return product;
  };
  const auto magnitude = [](DoubleDouble value) {
    return (std::abs(value.High) + std::abs(value.Low)) * (1 + 0x1p-50);
  };
  // |C - X R| comes of the roundings of the DoubleDouble sums, of the residual as formed and of its bound.
  std::vector<double> magnitudes;
  std::vector<double> formingErrors;
  const double roundings = (order_ + 4) * 0x1p-102;
  for (size_t index = 0; index < inverse_.size(); ++index) {
    magnitudes.push_back(magnitude(inverse_[index]));
    formingErrors.push_back(residualBounds_[index] - magnitude(residual_[index]) + roundings * residualBounds_[index]);
  }
  const std::vector<double> correctionErrors = times(magnitudes, formingErrors);
  std::vector<double> products;
  for (size_t index = 0; index < inverse_.size(); ++index) {
    products.push_back(magnitude(corrections_[index]) + correctionErrors[index]);
  }
  const std::vector<double> first = times(products, residualBounds_);
  for (int row = 0; row < order_; ++row) {
    double largest = 0;
    for (int column = 0; column < order_; ++column) largest = std::max(largest, first[At(row, column)]);
    for (int column = 0; column < order_; ++column) {
      const size_t index = At(row, column);
      const Quad value = ToQuad(inverse_[index]) + ToQuad(corrections_[index]);
      if (value == 0) continue;
      const double bound = (correctionErrors[index] + first[index] + largest * norm / (1 - norm)) * (1 + 1E-12);
      const double relative = bound / std::abs(static_cast<double>(value)) * (1 + 1E-12);
      // Of the exact entry, which lies at least |X + C| - bound from 0; the sum X + C in a Quad and the powers of ten
      // of Inverse() round by less than 2^-100.
      if (relative < 0.5) errors[index] = relative / (1 - relative) + 0x1p-100;
    }
  }
  return errors;
}

}  // namespace velquo::matrices

#include "matrices/core/operations.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>

#include "matrices/core/exact.h"
#include "matrices/core/modular.h"
#include "matrices/core/rounding.h"
#include "matrices/core/working_number.h"
#include "shell/core/error_catalogue.h"

namespace velquo::matrices {
namespace {

// Entries of the matrices in the form that they are summed in, each product once.
template <typename Number>
std::vector<Number> Entries(const Matrix& matrix) {
  std::vector<Number> entries;
  for (int row = 0; row < matrix.Rows(); ++row) {
    for (int column = 0; column < matrix.Columns(); ++column)
      entries.push_back(FromQuad<Number>(QuadOf(matrix(row, column))));
  }
  return entries;
}

// Whether every non-zero entry of both lies within 1E-100..1E100, so that no product leaves the range of a
// DoubleDouble.
bool WithinDoubleDoubleRange(const Matrix& a, const Matrix& b) {
  for (const Matrix* matrix : {&a, &b}) {
    for (int row = 0; row < matrix->Rows(); ++row) {
      for (int column = 0; column < matrix->Columns(); ++column) {
        const double magnitude = std::abs((*matrix)(row, column));
        if (magnitude != 0 && (magnitude < 1E-100 || magnitude > 1E100)) return false;
      }
    }
  }
  return true;
}

// The exact sum of products of shown decimals, in limbs of nine digits from the lowest exponent of a term.
class DecimalSum : public ExactValue {
 public:
  __extension__ typedef unsigned __int128 Digits;

  explicit DecimalSum(int lowestExponent) : lowest_(lowestExponent) {}

  // ±digits x 10^exponent, with digits below 10^30 and exponent no lower than the lowest.
  void Add(bool negative, Digits digits, int exponent) {
    std::vector<std::uint64_t>& limbs = negative ? negative_ : positive_;
    const int shift = exponent - lowest_;
    Digits value = digits * kPowers[shift % kLimbDigits];
    for (size_t index = static_cast<size_t>(shift / kLimbDigits); value != 0; ++index) {
      if (limbs.size() <= index + 1) limbs.resize(index + 2);
      limbs[index] += static_cast<std::uint64_t>(value % kLimb);
      value /= kLimb;
      for (size_t carry = index; limbs[carry] >= kLimb; ++carry) {
        limbs[carry + 1] += limbs[carry] / kLimb;
        limbs[carry] %= kLimb;
      }
    }
  }

  // From the first three limbs, which hold at least 19 digits.
  ScaledQuad Approximation() const override {
    const std::vector<std::uint64_t> magnitude = Magnitude();
    size_t top = magnitude.size();
    while (top > 0 && magnitude[top - 1] == 0) --top;
    ScaledQuad value;
    if (top == 0) {
      value.Mantissa = 0;
      return value;
    }
    Quad leading = 0;
    size_t next = top;
    for (int taken = 0; taken < 3 && next > 0; ++taken)
      leading = leading * kLimb + static_cast<Quad>(magnitude[--next]);
    value.MultiplyBy(IsNegative() ? -leading : leading);
    MultiplyByPowerOfTen(value, lowest_ + static_cast<long>(next) * kLimbDigits);
    return value;
  }

  double RelativeError() const override { return 1E-18; }

  int CompareMagnitude(std::uint64_t digits, long exponent) const override {
    const int lowest = static_cast<int>(std::min<long>(lowest_, exponent));
    DecimalSum value(lowest);
    const std::vector<std::uint64_t> magnitude = Magnitude();
    for (size_t index = 0; index < magnitude.size(); ++index) {
      if (magnitude[index] != 0) value.Add(false, magnitude[index], lowest_ + static_cast<int>(index) * kLimbDigits);
    }
    DecimalSum other(lowest);
    other.Add(false, digits, static_cast<int>(exponent));
    return Compare(value.positive_, other.positive_);
  }

  // The sum rounded once to the digits shown; throws MathWarning{OutOfRange} beyond the range of normal doubles.
  double Value() const { return ShownValue(*this); }

 private:
  static constexpr int kLimbDigits = 9;
  static constexpr std::uint64_t kLimb = 1000000000;
  static constexpr std::uint64_t kPowers[kLimbDigits] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

  static int Compare(const std::vector<std::uint64_t>& x, const std::vector<std::uint64_t>& y) {
    for (size_t index = std::max(x.size(), y.size()); index-- > 0;) {
      const std::uint64_t left = index < x.size() ? x[index] : 0;
      const std::uint64_t right = index < y.size() ? y[index] : 0;
      if (left != right) return left < right ? -1 : 1;
    }
    return 0;
  }

  // x - y, given x >= y.
  static std::vector<std::uint64_t> Minus(std::vector<std::uint64_t> x, const std::vector<std::uint64_t>& y) {
    std::uint64_t borrow = 0;
    for (size_t index = 0; index < x.size(); ++index) {
      const std::uint64_t taken = (index < y.size() ? y[index] : 0) + borrow;
      borrow = x[index] < taken ? 1 : 0;
      x[index] = x[index] + borrow * kLimb - taken;
    }
    return x;
  }

  bool IsNegative() const { return Compare(negative_, positive_) > 0; }
  std::vector<std::uint64_t> Magnitude() const {
    return IsNegative() ? Minus(negative_, positive_) : Minus(positive_, negative_);
  }

  int lowest_;
  std::vector<std::uint64_t> positive_;
  std::vector<std::uint64_t> negative_;
};

// The exact sums or differences of the shown decimals, entry by entry, each rounded once.
Matrix EntryByEntry(const Matrix& a, const Matrix& b, bool difference) {
  Matrix result(a.Rows(), a.Columns());
  for (int row = 0; row < a.Rows(); ++row) {
    for (int column = 0; column < a.Columns(); ++column) {
      const ShownDecimal x = ShownDecimalOf(a(row, column));
      const ShownDecimal y = ShownDecimalOf(b(row, column));
      DecimalSum sum(std::min(x.Exponent, y.Exponent));
      sum.Add(x.Negative, x.Digits, x.Exponent);
      sum.Add(y.Negative != difference, y.Digits, y.Exponent);
      result(row, column) = sum.Value();
    }
  }
  return result;
}

// The exact sum of the products of the shown decimals of a row of `a` and a column of `b`.
DecimalSum ExactProductEntry(const Matrix& a, const Matrix& b, int row, int column) {
  const int inner = a.Columns();
  std::vector<ShownDecimal> leftDigits;
  std::vector<ShownDecimal> rightDigits;
  int lowest = std::numeric_limits<int>::max();
  for (int step = 0; step < inner; ++step) {
    leftDigits.push_back(ShownDecimalOf(a(row, step)));
    rightDigits.push_back(ShownDecimalOf(b(step, column)));
    lowest = std::min(lowest, leftDigits.back().Exponent + rightDigits.back().Exponent);
  }
  DecimalSum exact(lowest);
  for (int step = 0; step < inner; ++step) {
    const ShownDecimal& x = leftDigits[step];
    const ShownDecimal& y = rightDigits[step];
    exact.Add(x.Negative != y.Negative, static_cast<DecimalSum::Digits>(x.Digits) * y.Digits, x.Exponent + y.Exponent);
  }
  return exact;
}

// An entry of a product summed in DoubleDouble or Quad, whose error the magnitudes of its terms bound; a rounding
// within that error is settled by the exact sum.
class SummedEntry : public ExactValue {
 public:
  SummedEntry(Quad sum, double terms, int count, std::function<DecimalSum()> exact)
      : sum_(sum), terms_(terms), count_(count), exact_(std::move(exact)) {}
  ScaledQuad Approximation() const override { return ComputedValue(sum_).Approximation(); }
  double RelativeError() const override {
    return (count_ + 2) * 0x1p-100 * terms_ / std::abs(static_cast<double>(sum_));
  }
  int CompareMagnitude(std::uint64_t digits, long exponent) const override {
    return exact_().CompareMagnitude(digits, exponent);
  }

 private:
  Quad sum_;
  double terms_;
  int count_;
  std::function<DecimalSum()> exact_;
};

template <typename Number>
Matrix ProductIn(const Matrix& a, const Matrix& b) {
  const std::vector<Number> left = Entries<Number>(a);
  const std::vector<Number> right = Entries<Number>(b);
  const int inner = a.Columns();
  Matrix result(a.Rows(), b.Columns());
  const int columns = b.Columns();
  // Each entry's sum of terms in the order of its steps.
  const auto finish = [&](int row, int column, const Number& sum, double terms) {
    const auto exact = [&] { return ExactProductEntry(a, b, row, column); };
    // Where the terms cancel to within 1E-12 of their size, the rounding of the sum may reach the digits shown:
    // such an entry is summed exactly.
    if (std::abs(Approximately(sum)) >= terms * 1E-12 && std::isfinite(terms)) {
      result(row, column) = ShownValue(SummedEntry(ToQuad(sum), terms, inner, exact));
      return;
    }
    result(row, column) = exact().Value();
  };
  // Two entries of a row at a time: their sums are chains of dependent additions, which then overlap.
  for (int row = 0; row < a.Rows(); ++row) {
    const Number* leftRow = left.data() + static_cast<size_t>(row) * inner;
    for (int column = 0; column < columns; column += 2) {
      const int next = std::min(column + 1, columns - 1);
      Number sum = 0;
      Number nextSum = 0;
      double terms = 0;
      double nextTerms = 0;
      for (int step = 0; step < inner; ++step) {
        const Number* rightRow = right.data() + static_cast<size_t>(step) * columns;
        const Number term = leftRow[step] * rightRow[column];
        const Number nextTerm = leftRow[step] * rightRow[next];
        sum = sum + term;
        nextSum = nextSum + nextTerm;
        terms += std::abs(Approximately(term));
        nextTerms += std::abs(Approximately(nextTerm));
      }
      finish(row, column, sum, terms);
      if (next != column) finish(row, next, nextSum, nextTerms);
    }
  }
  return result;
}

}  // namespace

Matrix Sum(const Matrix& a, const Matrix& b) { return EntryByEntry(a, b, false); }

Matrix Difference(const Matrix& a, const Matrix& b) { return EntryByEntry(a, b, true); }

Matrix Product(const Matrix& a, const Matrix& b) {
  return WithinDoubleDoubleRange(a, b) ? ProductIn<DoubleDouble>(a, b) : ProductIn<Quad>(a, b);
}

Matrix ScalarProduct(double scalar, const Matrix& matrix) {
  const ShownDecimal factor = ShownDecimalOf(scalar);
  Matrix result(matrix.Rows(), matrix.Columns());
  for (int row = 0; row < matrix.Rows(); ++row) {
    for (int column = 0; column < matrix.Columns(); ++column) {
      const ShownDecimal entry = ShownDecimalOf(matrix(row, column));
      DecimalSum product(factor.Exponent + entry.Exponent);
      product.Add(factor.Negative != entry.Negative, static_cast<DecimalSum::Digits>(factor.Digits) * entry.Digits,
                  factor.Exponent + entry.Exponent);
      result(row, column) = product.Value();
    }
  }
  return result;
}

Matrix Opposite(const Matrix& matrix) {
  Matrix result(matrix.Rows(), matrix.Columns());
  for (int row = 0; row < matrix.Rows(); ++row) {
    for (int column = 0; column < matrix.Columns(); ++column) {
      result(row, column) = matrix(row, column) == 0 ? 0 : -matrix(row, column);
    }
  }
  return result;
}

TextMatrix TextMatrix::Transposed() const {
  TextMatrix result(columns_, rows_);
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) result(column, row) = (*this)(row, column);
  }
  return result;
}

QString CellText(const QString& display, double value, const NumberFormat& numbers) {
  constexpr int kReadDigits = 15;
  QString digits;
  for (const QChar character : display) {
    if (character == u'E' || character == u'e') break;
    if (character.isDigit() && (!digits.isEmpty() || character != u'0')) digits += character;
  }
  while (digits.endsWith(u'0')) digits.chop(1);
  return digits.size() > kReadDigits ? numbers.Text(value) : display;
}

std::optional<Matrix> ReadMatrix(const TextMatrix& texts, const NumberFormat& numbers) {
  Matrix matrix(texts.Rows(), texts.Columns());
  for (int row = 0; row < texts.Rows(); ++row) {
    for (int column = 0; column < texts.Columns(); ++column) {
      const std::optional<double> value = numbers.Parse(texts(row, column));
      if (!value) return std::nullopt;
      matrix(row, column) = *value;
    }
  }
  return matrix;
}

TextMatrix WriteMatrix(const Matrix& matrix, const NumberFormat& numbers) {
  TextMatrix texts(matrix.Rows(), matrix.Columns());
  for (int row = 0; row < matrix.Rows(); ++row) {
    for (int column = 0; column < matrix.Columns(); ++column) texts(row, column) = numbers.Text(matrix(row, column));
  }
  return texts;
}

}  // namespace velquo::matrices

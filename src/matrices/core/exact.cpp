#include "matrices/core/exact.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "shell/core/error_catalogue.h"

namespace velquo::matrices {
namespace {

constexpr int kShownDigits = 15;

}  // namespace

ShownDecimal ShownDecimalOf(double value) {
  ShownDecimal exact{.Negative = std::signbit(value)};
  if (value == 0) return exact;
  // The 15 significant digits of the general number form: those typed, when no more were typed, and those shown.
  char text[64];
  const std::to_chars_result written =
      std::to_chars(text, text + sizeof text, std::abs(value), std::chars_format::scientific, kShownDigits - 1);
  const char* exponentMark = std::find(text, written.ptr, 'e');
  for (const char* c = text; c != exponentMark; ++c) {
    if (*c != '.') exact.Digits = exact.Digits * 10 + static_cast<std::uint64_t>(*c - '0');
  }
  int exponent = 0;
  std::from_chars(exponentMark + (exponentMark[1] == '+' ? 2 : 1), written.ptr, exponent);
  exact.Exponent = exponent - (kShownDigits - 1);
  return exact;
}

namespace {

template <int Index>
constexpr std::uint64_t kPrime = Residues::kPrimes[Index];

// Runs `each` with the index of every prime as a constant.
template <typename Each>
void ForEachPrime(Each each) {
  each(std::integral_constant<int, 0>{});
  each(std::integral_constant<int, 1>{});
  each(std::integral_constant<int, 2>{});
}

std::uint32_t PowerModulo(std::uint32_t base, std::uint64_t exponent, std::uint32_t prime) {
  std::uint32_t result = 1;
  while (exponent > 0) {
    if (exponent & 1) result = MultiplyModulo(result, base, prime);
    base = MultiplyModulo(base, base, prime);
    exponent >>= 1;
  }
  return result;
}

// base^exponent modulo the prime, for any sign of the exponent.
std::uint32_t SignedPowerModulo(std::uint32_t base, int exponent, std::uint32_t prime) {
  const std::uint32_t power = PowerModulo(base, static_cast<std::uint64_t>(std::abs(exponent)), prime);
  return exponent < 0 ? InverseModulo(power, prime) : power;
}

// Powers of ten of the exponents that the digits of doubles and their products need, worked out once.
constexpr int kTabledExponent = 700;

template <typename Power>
class PowersOfTen {
 public:
  template <typename Make>
  explicit PowersOfTen(Make make) {
    for (int exponent = -kTabledExponent; exponent <= kTabledExponent; ++exponent) powers_.push_back(make(exponent));
  }
  bool Holds(int exponent) const { return std::abs(exponent) <= kTabledExponent; }
  const Power& operator[](int exponent) const { return powers_[static_cast<size_t>(exponent + kTabledExponent)]; }

 private:
  std::vector<Power> powers_;
};

const PowersOfTen<std::array<std::uint32_t, Residues::kCount>>& ResiduesOfPowersOfTen() {
  static const PowersOfTen<std::array<std::uint32_t, Residues::kCount>> powers([](int exponent) {
    std::array<std::uint32_t, Residues::kCount> residues{};
    for (int index = 0; index < Residues::kCount; ++index) {
      residues[index] = SignedPowerModulo(10, exponent, Residues::kPrimes[index]);
    }
    return residues;
  });
  return powers;
}

std::uint32_t PowerOfTenModulo(int exponent, int index) {
  const auto& powers = ResiduesOfPowersOfTen();
  return powers.Holds(exponent) ? powers[exponent][index] : SignedPowerModulo(10, exponent, Residues::kPrimes[index]);
}

Quad PowerOf(Quad base, int exponent) {
  Quad result = 1;
  Quad square = base;
  for (unsigned remaining = static_cast<unsigned>(std::abs(exponent)); remaining > 0; remaining >>= 1) {
    if (remaining & 1) result *= square;
    square *= square;
  }
  return exponent < 0 ? 1 / result : result;
}

// The 15 bits of a Quad's biased exponent lie at the top of its high word.
constexpr int kQuadBias = 16383;
constexpr std::uint64_t kExponentMask = 0x7FFF;
constexpr int kExponentShift = 48;

std::uint64_t HighWord(Quad value) {
  std::uint64_t words[2];
  std::memcpy(words, &value, sizeof value);
  return words[1];
}

Quad WithHighWord(Quad value, std::uint64_t high) {
  std::uint64_t words[2];
  std::memcpy(words, &value, sizeof value);
  words[1] = high;
  std::memcpy(&value, words, sizeof value);
  return value;
}

}  // namespace

std::uint32_t MultiplyModulo(std::uint32_t a, std::uint32_t b, std::uint32_t prime) {
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(a) * b % prime);
}

std::uint32_t InverseModulo(std::uint32_t value, std::uint32_t prime) { return PowerModulo(value, prime - 2, prime); }

Residues::Residues(double value) {
  const ShownDecimal exact = ShownDecimalOf(value);
  for (int index = 0; index < kCount; ++index) {
    const std::uint32_t prime = kPrimes[index];
    const std::uint32_t digits = static_cast<std::uint32_t>(exact.Digits % prime);
    const std::uint32_t residue = MultiplyModulo(digits, PowerOfTenModulo(exact.Exponent, index), prime);
    values_[index] = exact.Negative && residue != 0 ? prime - residue : residue;
  }
}

Residues Residues::operator*(const Residues& other) const {
  Residues product;
  ForEachPrime([&](auto index) {
    constexpr int kIndex = decltype(index)::value;
    product.values_[kIndex] =
        static_cast<std::uint32_t>(std::uint64_t{values_[kIndex]} * other.values_[kIndex] % kPrime<kIndex>);
  });
  return product;
}

Residues Residues::ProductDifference(const Residues& a, const Residues& b, const Residues& c, const Residues& d) {
  Residues difference;
  ForEachPrime([&](auto index) {
    constexpr int kIndex = decltype(index)::value;
    // Each term stays below 2^62, so that their sum fits.
    const std::uint64_t kept = std::uint64_t{a.values_[kIndex]} * b.values_[kIndex];
    const std::uint64_t taken = (kPrime<kIndex> - c.values_[kIndex]) * d.values_[kIndex];
    difference.values_[kIndex] = static_cast<std::uint32_t>((kept + taken) % kPrime<kIndex>);
  });
  return difference;
}

Residues Residues::TimesPowerOfTen(int exponent) const {
  Residues scaled;
  for (int index = 0; index < kCount; ++index) {
    const std::uint32_t prime = kPrimes[index];
    scaled.values_[index] = MultiplyModulo(values_[index], PowerOfTenModulo(exponent, index), prime);
  }
  return scaled;
}

Quad QuadOf(double value) {
  const ShownDecimal exact = ShownDecimalOf(value);
  const Quad magnitude = static_cast<Quad>(exact.Digits) * PowerOfTen(exact.Exponent);
  return exact.Negative ? -magnitude : magnitude;
}

Quad Abs(Quad value) { return value < 0 ? -value : value; }

double ShownDouble(Quad value) {
  if (value == 0) return 0;
  const Quad magnitude = Abs(value);
  if (!(magnitude <= std::numeric_limits<double>::max()) || magnitude < std::numeric_limits<double>::min()) {
    throw MathWarning{ErrorCode::OutOfRange};
  }
  return static_cast<double>(value);
}

Quad PowerOfTen(int exponent) {
  static const PowersOfTen<Quad> powers([](int tabled) { return PowerOf(10, tabled); });
  return powers.Holds(exponent) ? powers[exponent] : PowerOf(10, exponent);
}

void ScaledQuad::MultiplyBy(Quad factor) {
  Mantissa *= factor;
  if (Mantissa == 0) return;
  const std::uint64_t high = HighWord(Mantissa);
  const auto biased = static_cast<long>((high >> kExponentShift) & kExponentMask);
  Exponent += biased - kQuadBias;
  Mantissa = WithHighWord(Mantissa, (high & ~(kExponentMask << kExponentShift)) |
                                        (static_cast<std::uint64_t>(kQuadBias) << kExponentShift));
}

double ScaledQuad::ToDouble() const {
  if (Mantissa == 0) return 0;
  const double mantissa = static_cast<double>(Mantissa);
  const double value = std::ldexp(mantissa, static_cast<int>(std::clamp<long>(Exponent, -2000, 2000)));
  if (!std::isfinite(value) || std::abs(value) < std::numeric_limits<double>::min()) {
    throw MathWarning{ErrorCode::OutOfRange};
  }
  return value;
}

ModularMatrix::ModularMatrix(const std::vector<Residues>& values, int rows, int columns, int prime)
    : rows_(rows), columns_(columns), prime_(prime) {
  values_.reserve(values.size());
  for (const Residues& value : values) values_.push_back(value[prime]);
}

int ModularMatrix::Eliminate(int pivotColumns, bool andAbove) {
  switch (prime_) {
    case 0:
      return EliminateModulo<0>(pivotColumns, andAbove);
    case 1:
      return EliminateModulo<1>(pivotColumns, andAbove);
    default:
      return EliminateModulo<2>(pivotColumns, andAbove);
  }
}

template <int Prime>
int ModularMatrix::EliminateModulo(int pivotColumns, bool andAbove) {
  constexpr std::uint64_t prime = kPrime<Prime>;
  int rank = 0;
  for (int column = 0; column < pivotColumns && rank < rows_; ++column) {
    int pivot = rank;
    while (pivot < rows_ && values_[Index(pivot, column)] == 0) ++pivot;
    if (pivot == rows_) continue;
    for (int other = 0; other < columns_; ++other) std::swap(values_[Index(rank, other)], values_[Index(pivot, other)]);
    const std::uint64_t inverse = InverseModulo(values_[Index(rank, column)], static_cast<std::uint32_t>(prime));
    for (int other = column; other < columns_; ++other) {
      values_[Index(rank, other)] = static_cast<std::uint32_t>(values_[Index(rank, other)] * inverse % prime);
    }
    const std::uint32_t* pivotRow = &values_[Index(rank, 0)];
    for (int row = andAbove ? 0 : rank + 1; row < rows_; ++row) {
      std::uint32_t* changed = &values_[Index(row, 0)];
      const std::uint64_t negated = prime - changed[column];
      if (row == rank || negated == prime) continue;
      for (int other = column; other < columns_; ++other) {
        changed[other] = static_cast<std::uint32_t>((changed[other] + negated * pivotRow[other]) % prime);
      }
    }
    ++rank;
  }
  return rank;
}

std::vector<Residues> ResiduesOf(const Matrix& matrix, int columns) {
  std::vector<Residues> values;
  values.reserve(static_cast<size_t>(matrix.Rows()) * columns);
  for (int row = 0; row < matrix.Rows(); ++row) {
    for (int column = 0; column < columns; ++column) values.emplace_back(matrix(row, column));
  }
  return values;
}

int ExactRank(const std::vector<Residues>& values, int rows, int columns) {
  // A rank modulo a prime is never above the exact one, and is below it only where the prime divides every minor of
  // that order: the largest of the three is the rank.
  const int largest = std::min(rows, columns);
  int rank = 0;
  for (int prime = 0; prime < Residues::kCount && rank < largest; ++prime) {
    rank = std::max(rank, ModularMatrix(values, rows, columns, prime).Eliminate(columns, false));
  }
  return rank;
}

}  // namespace velquo::matrices

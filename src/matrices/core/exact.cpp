/*
 * Turns a double into its 15-digit decimal and carries that number on in two forms: residues
 * modulo six random primes, which no rounding touches, and a Quad, which keeps its size.
 * ShownDecimalOf feeds both, so they describe the same number. A set of primes builds its own
 * reciprocals and powers of ten whenever it draws. Residues point to that set instead of copying
 * it, so it must outlive them, and values made before a Redraw cannot be mixed with later ones.
 */
#include "matrices/core/exact.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <type_traits>

#include "shell/core/error_catalogue.h"

namespace velquo::matrices {
namespace {

constexpr int kShownDigits = 15;

}  // namespace

ShownDecimal ShownDecimalOf(double value) {
  ShownDecimal exact{.Negative = std::signbit(value)};
  // Zero leaves with exponent 0, where the steps below would give -14; -0.0 still has Negative
  // set.
  if (value == 0) return exact;
  // The 15 significant digits of the general number form: those typed, when no more were typed, and those shown.
  char text[64];
  // One digit before the point and 14 after it: 0.1 is written 1.00000000000000e-01, which gives
  // Digits 100000000000000 and Exponent -1 - 14 = -15.
  const std::to_chars_result written =
      std::to_chars(text, text + sizeof text, std::abs(value), std::chars_format::scientific, kShownDigits - 1);
  const char* exponentMark = std::find(text, written.ptr, 'e');
  for (const char* c = text; c != exponentMark; ++c) {
    if (*c != '.') exact.Digits = exact.Digits * 10 + static_cast<std::uint64_t>(*c - '0');
  }
  int exponent = 0;
  // from_chars accepts a minus sign but no plus, so a plus is stepped over.
  std::from_chars(exponentMark + (exponentMark[1] == '+' ? 2 : 1), written.ptr, exponent);
  exact.Exponent = exponent - (kShownDigits - 1);
  return exact;
}

namespace {

// Square and multiply: for exponent 5, binary 101, the factors taken are base and base^4. Exponent
// 0 gives 1.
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
    // Pushed in rising order, so that exponent e lies at place e + 700. The lookup checks no
    // range: ask Holds first.
    for (int exponent = -kTabledExponent; exponent <= kTabledExponent; ++exponent) powers_.push_back(make(exponent));
  }
  bool Holds(int exponent) const { return std::abs(exponent) <= kTabledExponent; }
  const Power& operator[](int exponent) const { return powers_[static_cast<size_t>(exponent + kTabledExponent)]; }

 private:
  std::vector<Power> powers_;
};

// Tries odd divisors only, so the candidate must be odd: 4 would pass. Candidates stay below 2^26,
// so the squared divisor cannot overflow.
bool IsOddPrime(std::uint32_t candidate) {
  for (std::uint32_t divisor = 3; divisor * divisor <= candidate; divisor += 2) {
    if (candidate % divisor == 0) return false;
  }
  return true;
}

Quad PowerOf(Quad base, int exponent) {
  Quad result = 1;
  Quad square = base;
  for (unsigned remaining = static_cast<unsigned>(std::abs(exponent)); remaining > 0; remaining >>= 1) {
    if (remaining & 1) result *= square;
    square *= square;
  }
  // A negative exponent is worked as its positive power and inverted at the end, so that the
  // tenth, which has no exact binary form, is never multiplied up.
  return exponent < 0 ? 1 / result : result;
}

// The 15 bits of a Quad's biased exponent lie at the top of its high word.
constexpr int kQuadBias = 16383;
constexpr std::uint64_t kExponentMask = 0x7FFF;
constexpr int kExponentShift = 48;

// The second word is the high one on a little-endian machine, which this and WithHighWord rely on.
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
  // Widened before multiplying: two residues near 2^26 have a product near 2^52, which 32 bits
  // would cut.
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(a) * b % prime);
}

// By Fermat's little theorem, value^(prime - 2) is the inverse: modulo 7, 3^5 = 243 leaves 5, and
// 3 x 5 = 15 leaves 1. A multiple of the prime has no inverse and gives 0.
std::uint32_t InverseModulo(std::uint32_t value, std::uint32_t prime) { return PowerModulo(value, prime - 2, prime); }

ResiduePrimes::ResiduePrimes() : ResiduePrimes(std::random_device()() | std::uint64_t{std::random_device()()} << 32) {}

ResiduePrimes::ResiduePrimes(std::uint64_t seed) : seed_(seed), generator_(seed) { Redraw(); }

ResiduePrimes& ResiduePrimes::OfTheProgram() {
  static ResiduePrimes primes;
  return primes;
}

// Primes, reciprocals and powers of ten change together, since each table holds only for the
// primes it was built from.
void ResiduePrimes::Redraw() {
  std::uniform_int_distribution<std::uint32_t> odd(1U << 24, (1U << 25) - 1);
  primes_.fill(0);
  for (std::uint32_t& prime : primes_) {
    do {
      // An odd number from 2^25 + 1 to 2^26 - 1. It is already in the array when counted, so a
      // count above 1 means a duplicate; the zeros filled in beforehand keep the previous draw out
      // of that count.
      prime = 2 * odd(generator_) + 1;
    } while (!IsOddPrime(prime) || std::count(primes_.begin(), primes_.end(), prime) > 1);
  }
  // Rounded down, so that the quotient Reduce estimates is never too large and its unsigned
  // remainder cannot wrap; the estimate is at most 1 too small, which its loop makes good.
  for (int index = 0; index < kCount; ++index) reciprocals_[index] = ~std::uint64_t{0} / primes_[index];
  powersOfTen_.assign(2 * kTabledExponent + 1, {});
  for (int index = 0; index < kCount; ++index) {
    const std::uint32_t prime = primes_[index];
    // Exists because a prime above 2^25 is neither 2 nor 5.
    const std::uint32_t tenth = InverseModulo(10, prime);
    std::uint32_t up = 1;
    std::uint32_t down = 1;
    powersOfTen_[kTabledExponent][index] = 1;
    for (int exponent = 1; exponent <= kTabledExponent; ++exponent) {
      up = MultiplyModulo(up, 10, prime);
      down = MultiplyModulo(down, tenth, prime);
      powersOfTen_[kTabledExponent + exponent][index] = up;
      powersOfTen_[kTabledExponent - exponent][index] = down;
    }
  }
}

std::uint32_t ResiduePrimes::PowerOfTen(int exponent, int index) const {
  return std::abs(exponent) <= kTabledExponent ? powersOfTen_[static_cast<size_t>(exponent + kTabledExponent)][index]
                                               : SignedPowerModulo(10, exponent, primes_[index]);
}

const ResiduePrimes& Residues::PrimesOf(const Residues& x, const Residues& y) {
  // A default-made zero has no primes and takes the other operand's; two such zeros fall back on
  // the program's set.
  return x.primes_ ? *x.primes_ : y.primes_ ? *y.primes_ : ResiduePrimes::OfTheProgram();
}

Residues::Residues(double value, const ResiduePrimes& primes) : primes_(&primes) {
  const ShownDecimal exact = ShownDecimalOf(value);
  for (int index = 0; index < kCount; ++index) {
    const std::uint32_t prime = primes.Primes()[index];
    // Digits can reach 10^15, so they are reduced before going into the 32-bit arguments of
    // MultiplyModulo.
    const std::uint32_t digits = static_cast<std::uint32_t>(exact.Digits % prime);
    const std::uint32_t residue = MultiplyModulo(digits, primes.PowerOfTen(exact.Exponent, index), prime);
    // Modulo 7, -3 is kept as 4. Residue 0 must stay 0: prime - 0 would be the prime itself, and
    // IsZero would miss it.
    values_[index] = exact.Negative && residue != 0 ? prime - residue : residue;
  }
}

Residues Residues::operator*(const Residues& other) const {
  Residues product;
  const ResiduePrimes& primes = PrimesOf(*this, other);
  product.primes_ = &primes;
  for (int index = 0; index < kCount; ++index) {
    product.values_[index] = MultiplyModulo(values_[index], other.values_[index], primes.Primes()[index]);
  }
  return product;
}

Residues Residues::ProductDifference(const Residues& a, const Residues& b, const Residues& c, const Residues& d) {
  Residues difference;
  const Residues& known = a.primes_ ? a : b.primes_ ? b : c.primes_ ? c : d;
  const ResiduePrimes& primes = PrimesOf(known, known);
  difference.primes_ = &primes;
  for (int index = 0; index < kCount; ++index) {
    const std::uint64_t prime = primes.Primes()[index];
    const std::uint64_t kept = std::uint64_t{a.values_[index]} * b.values_[index];
    // Adding (prime - c) x d stands for subtracting c x d without going below 0. Modulo 7, 2 x 3 -
    // 1 x 5 becomes 6 + 6 x 5 = 36, which leaves 1. The sum stays below 2^53, so one reduction
    // serves both products.
    const std::uint64_t taken = (prime - c.values_[index]) * d.values_[index];
    difference.values_[index] = primes.Reduce(kept + taken, index);
  }
  return difference;
}

Residues Residues::TimesPowerOfTen(int exponent) const {
  Residues scaled;
  const ResiduePrimes& primes = PrimesOf(*this, *this);
  scaled.primes_ = &primes;
  for (int index = 0; index < kCount; ++index) {
    scaled.values_[index] = MultiplyModulo(values_[index], primes.PowerOfTen(exponent, index), primes.Primes()[index]);
  }
  return scaled;
}

Quad QuadOf(double value) {
  const ShownDecimal exact = ShownDecimalOf(value);
  // Digits fit a Quad exactly; only the power of ten and the product can round.
  const Quad magnitude = static_cast<Quad>(exact.Digits) * PowerOfTen(exact.Exponent);
  return exact.Negative ? -magnitude : magnitude;
}

Quad Abs(Quad value) { return value < 0 ? -value : value; }

Quad PowerOfTen(int exponent) {
  static const PowersOfTen<Quad> powers([](int tabled) { return PowerOf(10, tabled); });
  return powers.Holds(exponent) ? powers[exponent] : PowerOf(10, exponent);
}

void ScaledQuad::MultiplyBy(Quad factor) {
  Mantissa *= factor;
  // Zero has no leading bit to normalise: setting its exponent field below would turn it into 1.
  if (Mantissa == 0) return;
  const std::uint64_t high = HighWord(Mantissa);
  const auto biased = static_cast<long>((high >> kExponentShift) & kExponentMask);
  // Moves the power of two out of the mantissa: 1.5 x 4 = 6 is 1.5 x 2^2, so Exponent gains 2 and
  // Mantissa returns to 1.5. The sign bit is left in place, so a negative product keeps a mantissa
  // between -2 and -1.
  Exponent += biased - kQuadBias;
  Mantissa = WithHighWord(Mantissa, (high & ~(kExponentMask << kExponentShift)) |
                                        (static_cast<std::uint64_t>(kQuadBias) << kExponentShift));
}

}  // namespace velquo::matrices

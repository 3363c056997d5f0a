/*
 * Does exact arithmetic on non-negative whole numbers, limb by limb with a carry or borrow passed
 * upwards. There is always at least one limb, and the highest is 0 only for the number 0;
 * comparison and the test for zero rely on this, so an operation that can leave zeros on top ends
 * with Trim.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace velquo::matrices {

// A whole number of any size, in limbs of 32 bits from the lowest: for the rare value that must be known to its last
// digit, such as one that lies on a half of the digit shown.
class BigInteger {
 public:
  BigInteger() : limbs_{0} {}
  explicit BigInteger(std::uint32_t value) : limbs_{value} {}

  void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
      // Cannot overflow: (2^32 - 1)^2 + (2^32 - 1) is below 2^64, and the carry stays within one
      // limb.
      const std::uint64_t value = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(value);
      carry = value >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    Trim();
  }

  void MultiplyBy(std::uint64_t factor) {
    __extension__ typedef unsigned __int128 Wide;
    Wide carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const Wide value = static_cast<Wide>(limb) * factor + carry;
      limb = static_cast<std::uint32_t>(value);
      carry = value >> 32;
    }
    // The carry can be as wide as the 64-bit factor and may need two more limbs. For 1 times 2^40,
    // the limb becomes 0 and the carry 256, giving the limbs {0, 256}.
    for (; carry != 0; carry >>= 32) limbs_.push_back(static_cast<std::uint32_t>(carry));
    Trim();
  }

  void MultiplyByPowerOfTen(long exponent) {
    constexpr std::uint32_t kBillion = 1000000000;
    // An exponent of 20 takes two steps of 10^9 and two of 10; 0 or a negative one changes
    // nothing.
    for (; exponent >= 9; exponent -= 9) MultiplyAdd(kBillion, 0);
    for (; exponent > 0; --exponent) MultiplyAdd(10, 0);
  }

  void MultiplyBy(const BigInteger& other) {
    // Built apart and moved in at the end, so a number may be multiplied by itself.
    std::vector<std::uint32_t> product(limbs_.size() + other.limbs_.size(), 0);
    for (size_t i = 0; i < limbs_.size(); ++i) {
      std::uint64_t carry = 0;
      for (size_t j = 0; j < other.limbs_.size(); ++j) {
        // At most (2^32 - 1)^2 + 2 * (2^32 - 1) = 2^64 - 1, which just fits.
        const std::uint64_t value = std::uint64_t{limbs_[i]} * other.limbs_[j] + product[i + j] + carry;
        product[i + j] = static_cast<std::uint32_t>(value);
        carry = value >> 32;
      }
      for (size_t k = i + other.limbs_.size(); carry != 0; ++k) {
        const std::uint64_t value = std::uint64_t{product[k]} + carry;
        product[k] = static_cast<std::uint32_t>(value);
        carry = value >> 32;
      }
    }
    limbs_ = std::move(product);
    Trim();
  }

  void Add(const BigInteger& other) {
    if (limbs_.size() < other.limbs_.size()) limbs_.resize(other.limbs_.size(), 0);
    std::uint64_t carry = 0;
    for (size_t index = 0; index < limbs_.size(); ++index) {
      const std::uint64_t value =
          std::uint64_t{limbs_[index]} + (index < other.limbs_.size() ? other.limbs_[index] : 0) + carry;
      limbs_[index] = static_cast<std::uint32_t>(value);
      carry = value >> 32;
    }
    // No Trim is needed: a top limb that wraps round to 0 leaves a carry that goes above it.
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  }

  friend bool operator<(const BigInteger& x, const BigInteger& y) { return Compare(x, y) < 0; }

  // -1, 0 or 1 as x is below, equal to or above y.
  friend int Compare(const BigInteger& x, const BigInteger& y) {
    // More limbs mean a larger number only because neither has zeros on top.
    if (x.limbs_.size() != y.limbs_.size()) return x.limbs_.size() < y.limbs_.size() ? -1 : 1;
    for (size_t index = x.limbs_.size(); index-- > 0;) {
      if (x.limbs_[index] != y.limbs_[index]) return x.limbs_[index] < y.limbs_[index] ? -1 : 1;
    }
    return 0;
  }

  // x - y, given x >= y.
  friend BigInteger operator-(BigInteger x, const BigInteger& y) {
    std::int64_t borrow = 0;
    for (size_t index = 0; index < x.limbs_.size(); ++index) {
      std::int64_t value = std::int64_t{x.limbs_[index]} - borrow - (index < y.limbs_.size() ? y.limbs_[index] : 0);
      borrow = value < 0 ? 1 : 0;
      // A negative value borrows 2^32 from the next limb: for {0, 1} - {1} the lowest becomes
      // 4294967295 and the next 0, which Trim drops. With x below y the last borrow would be lost.
      x.limbs_[index] = static_cast<std::uint32_t>(value + (borrow << 32));
    }
    x.Trim();
    return x;
  }

  bool IsZero() const { return limbs_.size() == 1 && limbs_[0] == 0; }
  const std::vector<std::uint32_t>& Limbs() const { return limbs_; }

 private:
  void Trim() {
    while (limbs_.size() > 1 && limbs_.back() == 0) limbs_.pop_back();
  }

  std::vector<std::uint32_t> limbs_;
};

}  // namespace velquo::matrices

#pragma once

#include <array>
#include <string_view>

namespace velquo {

// The magnitude of a finite number as a user reads it: a few significant decimal digits and the place of the first.
// Rounding these, and not the binary value, is what makes 1.005 a half.
class DecimalDigits {
 public:
  static constexpr int kDoublePrecision = 15;
  static constexpr int kSinglePrecision = 7;
  // Enough to tell every double from its neighbours.
  static constexpr int kMostDigits = 17;

  enum class Halves { AwayFromZero, ToEven, Cut };

  // A value that is not finite throws MathError; `precision` is at most kMostDigits.
  explicit DecimalDigits(double value, int precision = kDoublePrecision);
  // The shortest digits that read back as `value`, up to kMostDigits: the decimal the user typed or was shown, which
  // a text rounds once, so that 1.005 is a half and 0.12499999999999997 is none.
  static DecimalDigits Shortest(double value);

  bool IsZero() const { return count_ == 0; }
  // The powers of ten of the first and the last digit that are not 0. For zero they are -1 and 0: no digit at all.
  int HighestPlace() const { return highestPlace_; }
  int LowestPlace() const { return highestPlace_ - count_ + 1; }
  // The digit, '0' to '9', that counts 10^place.
  char At(int place) const {
    return place > highestPlace_ || place < LowestPlace() ? '0' : digits_[highestPlace_ - place];
  }

  // Rounds to a multiple of 10^place; `Halves::Cut` drops the digits below it.
  void RoundAt(int place, Halves halves);
  // Whether the digits stand for more than the largest double, as rounding it up to fewer digits makes them.
  bool PassesLargestDouble() const;
  // Multiplies by 10^places.
  void Shift(int places);
  double Magnitude() const;

 private:
  DecimalDigits() = default;
  // Takes the digits of a magnitude written as "1.25e+03".
  void ReadScientific(std::string_view text);
  void AddOneToLastDigit();
  void DropTrailingZeros();

  std::array<char, kMostDigits> digits_{};
  int count_ = 0;
  int highestPlace_ = 0;
};

}  // namespace velquo

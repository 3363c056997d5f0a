#pragma once

#include <cstdint>
#include <random>

namespace velquo::scientific {

// Uniform random numbers. One instance serves the whole run: it is seeded once, and each draw takes the next value of
// its sequence, so draws that follow each other quickly never repeat for that reason.
//
//   RandomNumbers random;
//   double x = random.Draw(100, 0);    // 0, 1, ... or 100
//   double y = random.Draw(6.3f);      // from 0 to 6 with three decimals, as the calculator's random key
class RandomNumbers {
 public:
  // Seeded from the system's entropy.
  RandomNumbers();
  // Always the same sequence, for tests.
  explicit RandomNumbers(std::uint64_t seed) : engine_(seed) {}

  // A uniform number from 0 up to `upTo`, drawn in single precision and rounded to `decimals` decimals, halves away
  // from zero. `upTo` itself comes out when the draw rounds up to it.
  double Draw(double upTo, int decimals);
  // By the calculator's base: up to its whole part, with as many decimals as its first decimal digit.
  double Draw(float base) { return Draw(UpperLimitOf(base), DecimalsOf(base)); }

  static double UpperLimitOf(float base);
  static int DecimalsOf(float base);

  // One uniform value from 0 up to but excluding 1.
  double Next();

  // The calculator's random key draws by this base, which it sets back whenever the calculator opens. The matrix
  // panel's random fill presses that key.
  static constexpr float kFirstBase = 100;
  float Base = kFirstBase;

 private:
  std::mt19937_64 engine_;
};

}  // namespace velquo::scientific

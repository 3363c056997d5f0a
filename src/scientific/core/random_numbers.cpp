/*
 * Draws uniform numbers from one engine, so each draw moves the shared sequence on, and rounds
 * them to the decimals asked for.
 */
#include "scientific/core/random_numbers.h"

#include <cmath>

namespace velquo::scientific {

RandomNumbers::RandomNumbers() : engine_(std::random_device{}()) {}

double RandomNumbers::Next() { return std::uniform_real_distribution<double>(0, 1)(engine_); }

double RandomNumbers::Draw(double upTo, int decimals) {
  const float value = static_cast<float>(upTo * Next());
  const double scale = std::pow(10.0, decimals);
  return std::round(static_cast<double>(value) * scale) / scale;
}

double RandomNumbers::UpperLimitOf(float base) { return std::floor(base); }

int RandomNumbers::DecimalsOf(float base) {
  const float digit = (base - std::trunc(base)) * 10;
  // Rounded, not cut: 6.7f is stored slightly below 6.7, and cutting would give 6 decimals instead
  // of 7.
  return static_cast<int>(std::nearbyint(digit));
}

}  // namespace velquo::scientific

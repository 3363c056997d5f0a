#include "platform/core/circular.h"

#include <cmath>
#include <numbers>

namespace velquo {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kGrad = std::numbers::pi / 200;

double Direct(CircularFunction function, double radians) {
  switch (function) {
    case CircularFunction::Sine:
      return std::sin(radians);
    case CircularFunction::Cosine:
      return std::cos(radians);
    case CircularFunction::Tangent:
      break;
  }
  return std::tan(radians);
}

}  // namespace

double CircularOf(CircularFunction function, double angle, double radiansPerUnit) {
  const double fullTurn = radiansPerUnit == kDegree ? 360 : radiansPerUnit == kGrad ? 400 : 0;
  if (fullTurn == 0 || !std::isfinite(angle)) return Direct(function, angle * radiansPerUnit);

  // fmod is exact, and so is taking off the nearest whole quadrant: what is left is a multiple of the remainder's
  // last place and no larger than the remainder.
  const double quarter = fullTurn / 4;
  const double remainder = std::fmod(angle, fullTurn);
  const double quadrants = std::nearbyint(remainder / quarter);
  const double radians = (remainder - quadrants * quarter) * radiansPerUnit;
  const int quadrant = (static_cast<int>(quadrants) % 4 + 4) % 4;

  // sin(θ + k·90°) and cos(θ + k·90°) go round sin θ, cos θ, −sin θ, −cos θ; tan(θ + 90°) is −1 / tan θ.
  switch (function) {
    case CircularFunction::Sine:
      return quadrant == 0   ? std::sin(radians)
             : quadrant == 1 ? std::cos(radians)
             : quadrant == 2 ? -std::sin(radians)
                             : -std::cos(radians);
    case CircularFunction::Cosine:
      return quadrant == 0   ? std::cos(radians)
             : quadrant == 1 ? -std::sin(radians)
             : quadrant == 2 ? -std::cos(radians)
                             : std::sin(radians);
    case CircularFunction::Tangent:
      break;
  }
  return quadrant % 2 == 0 ? std::tan(radians) : -1 / std::tan(radians);
}

}  // namespace velquo

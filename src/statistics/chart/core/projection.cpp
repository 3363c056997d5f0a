#include "statistics/chart/core/projection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velquo::statistics {
namespace {

constexpr double kYawDegrees = 16;
constexpr double kOverheadPitchDegrees = 72;
// The camera of the perspective stands this many box sizes away.
constexpr double kCameraDistance = 2.6;
constexpr double kObliqueDepthShare = 0.6;

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

}  // namespace

ChartCamera::ChartCamera(Projection projection, double elevationDegrees, Point3 boxSize)
    : projection_(projection), centre_{boxSize.X / 2, boxSize.Y / 2, boxSize.Z / 2} {
  double yaw = kYawDegrees;
  double pitch = std::clamp(elevationDegrees, 0.0, 90.0);
  if (projection == Projection::Overhead) {
    // Without a turn every bar of a row of series stands level with the foot of its value axis.
    yaw = 0;
    pitch = kOverheadPitchDegrees;
  }
  cosYaw_ = std::cos(Radians(yaw));
  sinYaw_ = std::sin(Radians(yaw));
  cosPitch_ = std::cos(Radians(pitch));
  sinPitch_ = std::sin(Radians(pitch));
  distance_ = kCameraDistance * std::max({boxSize.X, boxSize.Y, boxSize.Z});
  // The oblique view keeps the front face as it is and draws the depth up and to the right; the frontal one draws it
  // straight to the right, so that everything at one height stands at one height in the picture.
  const double angle = projection == Projection::Frontal ? 0 : Radians(std::clamp(elevationDegrees, 10.0, 80.0));
  obliqueX_ = kObliqueDepthShare * std::cos(angle);
  obliqueY_ = kObliqueDepthShare * std::sin(angle);
}

Point3 ChartCamera::Turned(Point3 point) const {
  const double x = point.X - centre_.X;
  const double y = point.Y - centre_.Y;
  const double z = point.Z - centre_.Z;
  // Turned about the upright axis, then tilted forward about the horizontal one.
  const double x1 = x * cosYaw_ + z * sinYaw_;
  const double z1 = -x * sinYaw_ + z * cosYaw_;
  const double y2 = y * cosPitch_ + z1 * sinPitch_;
  const double z2 = -y * sinPitch_ + z1 * cosPitch_;
  return {x1, y2, z2};
}

bool ChartCamera::IsSheared() const { return projection_ == Projection::Oblique || projection_ == Projection::Frontal; }

QPointF ChartCamera::Flat(Point3 point) const {
  if (IsSheared()) {
    const double x = point.X - centre_.X;
    const double y = point.Y - centre_.Y;
    const double z = point.Z - centre_.Z;
    return {x + z * obliqueX_, -(y + z * obliqueY_)};
  }
  const Point3 turned = Turned(point);
  if (projection_ == Projection::Perspective) {
    const double factor = distance_ / (distance_ + turned.Z);
    return {turned.X * factor, -turned.Y * factor};
  }
  return {turned.X, -turned.Y};
}

QPointF ChartCamera::Project(Point3 point) const { return Flat(point) * scale_ + offset_; }

double ChartCamera::Depth(Point3 point) const {
  if (IsSheared()) return point.Z - point.Y * 1e-3 - point.X * 1e-6;
  return Turned(point).Z;
}

bool ChartCamera::IsFacing(Point3 centre, Point3 normal) const {
  if (projection_ == Projection::Frontal) return normal.Z < 0 || normal.X > 0;
  if (projection_ == Projection::Oblique) return normal.Z < 0 || normal.Y > 0 || normal.X > 0;
  const Point3 origin = Turned({centre_.X, centre_.Y, centre_.Z});
  const Point3 tip = Turned({centre_.X + normal.X, centre_.Y + normal.Y, centre_.Z + normal.Z});
  const Point3 turnedNormal = {tip.X - origin.X, tip.Y - origin.Y, tip.Z - origin.Z};
  if (projection_ != Projection::Perspective) return turnedNormal.Z < 0;
  const Point3 at = Turned(centre);
  return turnedNormal.X * at.X + turnedNormal.Y * at.Y + turnedNormal.Z * (at.Z + distance_) < 0;
}

double ChartCamera::Light(Point3 normal) const {
  // From the upper left, in front of the chart.
  constexpr Point3 kLight = {-0.45, 0.75, -0.5};
  const double length = std::sqrt(kLight.X * kLight.X + kLight.Y * kLight.Y + kLight.Z * kLight.Z);
  const double dot = (normal.X * kLight.X + normal.Y * kLight.Y + normal.Z * kLight.Z) / length;
  return std::clamp(0.5 + 0.5 * dot, 0.0, 1.0);
}

void ChartCamera::FitInto(const QRectF& area) {
  scale_ = 1;
  offset_ = {};
  double left = 1e300, right = -1e300, top = 1e300, bottom = -1e300;
  for (const double x : {0.0, 2 * centre_.X}) {
    for (const double y : {0.0, 2 * centre_.Y}) {
      for (const double z : {0.0, 2 * centre_.Z}) {
        const QPointF p = Flat({x, y, z});
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
      }
    }
  }
  const double width = std::max(right - left, 1e-9);
  const double height = std::max(bottom - top, 1e-9);
  scale_ = std::min(area.width() / width, area.height() / height);
  offset_ = QPointF(area.center().x() - (left + right) / 2 * scale_, area.center().y() - (top + bottom) / 2 * scale_);
}

}  // namespace velquo::statistics

#pragma once

#include <QPointF>
#include <QRectF>

#include "statistics/chart/core/chart_options.h"

namespace velquo::statistics {

// A point of the chart's box: x across the rows, y up the values, z from the front row of series to the back one.
struct Point3 {
  double X = 0;
  double Y = 0;
  double Z = 0;
};

// Turns the chart's box into the picture: a turn to the side, a tilt by the elevation and, for the perspective, a
// camera at a finite distance. Fit it to the area before use.
class ChartCamera {
 public:
  ChartCamera(Projection projection, double elevationDegrees, Point3 boxSize);

  // In the picture, before and after fitting.
  QPointF Project(Point3 point) const;
  // Grows with the distance from the viewer.
  double Depth(Point3 point) const;
  // Whether the viewer sees the outer side of a face with that centre and outward normal.
  bool IsFacing(Point3 centre, Point3 normal) const;
  // How much light a face with this outward normal gets, from 0 to 1.
  double Light(Point3 normal) const;

  // Scales and moves the picture so that the whole box lies inside `area`.
  void FitInto(const QRectF& area);

 private:
  // The oblique and the frontal views draw the depth as a shift, without a turn.
  bool IsSheared() const;
  Point3 Turned(Point3 point) const;
  QPointF Flat(Point3 point) const;

  Projection projection_;
  Point3 centre_;
  double cosYaw_ = 1, sinYaw_ = 0, cosPitch_ = 1, sinPitch_ = 0;
  double distance_ = 0;
  double obliqueX_ = 0, obliqueY_ = 0;
  double scale_ = 1;
  QPointF offset_;
};

}  // namespace velquo::statistics

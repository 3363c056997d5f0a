#pragma once

#include "matrices/core/exact.h"
#include "platform/core/double_double.h"

// The eliminations and products run in DoubleDouble where the entries allow it, and in Quad elsewhere: what each
// needs of both types, under one name.

namespace velquo::matrices {

// The magnitude in full, so that pivots are ordered by every bit the elimination carries.
inline DoubleDouble Abs(DoubleDouble x) { return x.High < 0 ? -x : x; }

template <typename Number>
Number FromQuad(Quad value);
template <>
inline Quad FromQuad(Quad value) {
  return value;
}
template <>
inline DoubleDouble FromQuad(Quad value) {
  const double high = static_cast<double>(value);
  return {high, static_cast<double>(value - high)};
}

inline double Approximately(Quad value) { return static_cast<double>(value); }
inline double Approximately(DoubleDouble value) { return value.High; }

inline Quad ToQuad(Quad value) { return value; }
inline Quad ToQuad(DoubleDouble value) { return static_cast<Quad>(value.High) + value.Low; }

}  // namespace velquo::matrices

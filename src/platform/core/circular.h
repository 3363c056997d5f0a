#pragma once

namespace velquo {

enum class CircularFunction { Sine, Cosine, Tangent };

// sin, cos or tan of `angle` in a unit of `radiansPerUnit` radians. In degrees (π/180) and grads (π/200) the angle is
// first brought, exactly, to within an eighth of a turn of the nearest axis, and that octant's own function is taken,
// so that angles near a right angle and huge angles keep every digit. A tangent at a right angle is infinite.
double CircularOf(CircularFunction function, double angle, double radiansPerUnit);

}  // namespace velquo

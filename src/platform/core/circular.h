#pragma once

namespace velquo {

enum class CircularFunction { Sine, Cosine, Tangent };

// sin, cos or tan of `angle` in a unit of `radiansPerUnit` radians. The angle is taken for the shortest decimal that
// reads back to it, which is what the user typed or was shown: 359.9999999999° is 1E-10° short of a turn. In degrees
// (π/180) and grads (π/200) that decimal is brought, exactly, to within an eighth of a turn of the nearest axis, and
// in radians, up to 1E5, by a right angle of three parts; what is left is worked out with twice the digits of a
// double, so that every digit shown is right near the axes and for huge angles. A tangent at a right angle is
// infinite.
double CircularOf(CircularFunction function, double angle, double radiansPerUnit);

}  // namespace velquo

/*
 * Builds the list of geometric figures, each with its parameter letters, the formulas to show, the
 * lambdas that work them out, and its checks and notes. `ComputeFigure` runs a figure's results in
 * the order of the list and hands each lambda the parameters by position, with the value of slot 0
 * in front where the lambda asks for it. Parameter order, lambda arguments and slots therefore
 * have to agree. The helpers before the table keep digits where a plain formula would cancel, and
 * report failure by throwing: `NegativeRoot` for measures that make no figure, and the error of
 * `Checked` for overflow.
 */
#include "geometry/core/figure_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

#include "platform/core/checked_math.h"
#include "platform/core/circular.h"
#include "texts/geometry.h"

namespace velquo::geometry {
namespace {

using std::numbers::pi;
using enum Relation;

// An overflow gives infinity here and throws nothing; it is caught later, by `Root`, `HeronRoot`
// or the `Checked` around each result in `ComputeFigure`.
double Sq(double x) { return x * x; }
double Cube(double x) { return std::pow(x, 3); }
// Whole turns are kept, unlike in a sine: 720 gives 4π, not 0. The arc lengths in `ArcLessSine`
// and `ArcAndChord` depend on that.
double Radians(double degrees) { return degrees * (2 * pi) / 360; }

// The sine of an angle in degrees, brought exactly to within a right angle first, so that 180° gives 0.
double SineOfDegrees(double degrees) { return CircularOf(CircularFunction::Sine, degrees, pi / 180); }

// t − sin t, with t the angle in radians. Below two radians the difference cancels, towards t³ / 6, so it is summed
// there as its series t³/3! − t⁵/5! + t⁷/7! − …
double ArcLessSine(double degrees) {
  // Two radians are about 114.6°. There t − sin t is 2 − 0.909 = 1.091, so the plain difference
  // loses hardly a digit, while below it each term of the series is less than a fifth of the one
  // before, which keeps the loop short.
  constexpr double kSeriesReach = 2;
  const double t = Radians(degrees);
  // The size of the angle decides, not its sign: t − sin t is odd, and the series gives negative
  // angles their negative value. At 180° the sine is 0, so the result is π.
  if (std::abs(t) >= kSeriesReach) return t - SineOfDegrees(degrees);
  // The first term, t³/3!. For an angle of 0 it is 0, so the loop below does not start and the sum
  // stays 0.
  double term = t * t * t / 6;
  double sum = 0;
  // `power` is the exponent of t in the current term. The loop stops once a term is too small to
  // change the sum, so it needs no tolerance and works alike for large and tiny angles. For 60°, t
  // = 1.0472 and the terms 0.191397 − 0.010494 + 0.000274 − 0.000004 add up to 0.181172, which is
  // 1.047198 − 0.866025.
  for (int power = 3; sum + term != sum; power += 2) {
    sum += term;
    // Turns one term into the next without computing a factorial: from power 3, t³/6 times −t²/(4
    // · 5) is −t⁵/120, and 120 is 5!. It has to use `power` before the loop raises it by 2.
    term *= -t * t / ((power + 1) * (power + 2));
  }
  return sum;
}

// The arc and the chord over `degrees` of a unit circle, t + 2 |sin(t / 2)|; the chord √(2 − 2 cos t), the same, loses
// every digit to cancellation at a small angle. Where sin(t / 2) is negative the sum is 2 (t/2 − sin(t/2)), which a
// small negative angle would cancel too.
double ArcAndChord(double degrees) {
  // Half the angle goes into the sine, so its sign changes only after a full turn: it is positive
  // up to 360°, where it is 0 and the chord vanishes, leaving the arc 2π. Between 360° and 720° it
  // is negative.
  const double halfSine = SineOfDegrees(degrees / 2);
  // Both branches give the arc plus the length of the chord. For 90° the second gives 1.5708 + 2 ·
  // 0.7071 = 2.9850. For 540° the sine of 270° is −1, so the first gives 2 (4.7124 + 1) = 11.4248,
  // which is the arc 3π plus a chord of 2.
  return halfSine < 0 ? 2 * ArcLessSine(degrees / 2) : Radians(degrees) + 2 * halfSine;
}

// A root of 0 is allowed and gives 0. A negative operand means that the measures do not fit
// together, and `ComputeFigure` then drops the results worked out before it too.
double Root(double x) {
  // `Checked` has to look first. In `Leg`, squares that both overflow give infinity minus
  // infinity, which is not a number and compares false with `< 0`; one that overflows alone can
  // give minus infinity, which would pass for an impossible figure instead of an overflow.
  if (Checked(x) < 0) throw NegativeRoot();
  return std::sqrt(x);
}

// The other leg of a right triangle.
double Leg(double hypotenuse, double leg) { return Root(Sq(hypotenuse) - Sq(leg)); }

// Both measures come from one call, so asking for the perimeter also tests the sides. The lateral
// area of the triangular prism relies on this to refuse sides that do not meet. The triangle given
// by its sides adds them directly, and there the area throws and `ComputeFigure` discards the
// perimeter with it.
struct Triangle {
  double Perimeter;
  double Area;
};

// The square root of the product of the four factors, with their powers of two set apart, so that the product
// overflows or underflows only where the root itself does; its digits are those of the plain product.
double HeronRoot(const std::array<double, 4>& factors) {
  // The product is held as `mantissa` times two to the power of `exponent` throughout. Scaling by
  // a power of two is exact, so only the multiplications round.
  double mantissa = 1;
  int exponent = 0;
  for (const double factor : factors) {
    int power = 0;
    // `frexp` splits a factor into a part from 0.5 up to 1 and a power of two: 12 becomes 0.75 ·
    // 2⁴. A negative factor keeps its sign in the mantissa, and 0 stays 0 with a power of 0.
    // `Checked` comes first because an infinite factor has no usable exponent.
    mantissa *= std::frexp(Checked(factor), &power);
    exponent += power;
    // Two parts from 0.5 up to 1 can multiply to as little as 0.25, so the product is split again.
    // For the factors 12, 2, 4 and 6 the pair runs 0.75 · 2⁴, 0.75 · 2⁵, 0.75 · 2⁷ and ends at
    // 0.5625 · 2¹⁰, which is 576.
    mantissa = std::frexp(mantissa, &power);
    exponent += power;
  }
  // The sign of the whole product decides. For the sorted sides of `SolveTriangle` only the factor
  // with the longest side subtracted can be negative, so a negative product means just that the
  // sides do not meet. A product of 0 passes and gives a flat triangle an area of 0.
  if (mantissa < 0) throw NegativeRoot();
  // The exponent has to be even to be halved exactly. A product of 6 is 0.75 · 2³; it becomes 1.5
  // · 2², whose root is 1.2247 · 2 = 2.4495. The test is for "not 0" because the remainder of a
  // negative odd exponent is −1 in C++.
  if (exponent % 2 != 0) {
    mantissa *= 2;
    // Going down also suits negative exponents: −3 becomes −4, and halving gives −2 with nothing
    // cut off.
    --exponent;
  }
  // Halving the exponent before `ldexp` puts the root together without ever forming the product.
  // Four factors of 1e150 would multiply to 1e600, beyond a double, yet their root 1e300 comes
  // out. `Checked` catches a root that is itself too large.
  return Checked(std::ldexp(std::sqrt(mantissa), exponent / 2));
}

// By Heron's formula, which refuses sides that do not meet. s − a and the like lose digits when one side nearly
// equals the sum of the others, so sides that are not negative are taken from the longest, a ≥ b ≥ c, and the
// factors 16 s (s − a) (s − b) (s − c) grouped as (a + (b + c)) (c − (a − b)) (c + (a − b)) (a + (b − c)), each of
// which keeps its digits.
Triangle SolveTriangle(double a, double b, double c) {
  // Half the perimeter, as Heron's formula wants it; both returns double it again to give the full
  // perimeter.
  const double s = (a + b + c) / 2;
  // The regrouped factors below rest on ordered sides that are not negative, so a negative side
  // takes the plain formula, whose root already is the area and needs no division by 4.
  if (a < 0 || b < 0 || c < 0) return {2 * s, HeronRoot({s, s - a, s - b, s - c})};
  std::array<double, 3> sides = {a, b, c};
  // The grouping below depends on this order: only with the longest side first are both inner
  // differences, longest − middle and middle − shortest, not negative. The order the user gave the
  // sides in does not matter for either measure.
  std::ranges::sort(sides, std::greater());
  const auto [longest, middle, shortest] = sides;
  // The brackets set the order of rounding and have to stay as they are. For sides 3, 4 and 5 the
  // factors are 12, 2, 4 and 6, the root of their product 576 is 24, and the division by 4, the
  // root of the formula's 16, gives 6. Sides 1, 2 and 3 make the second factor 1 − (3 − 2) = 0, a
  // flat triangle; sides 1, 2 and 4 make it −1, and `HeronRoot` throws.
  return {2 * s, HeronRoot({longest + (middle + shortest), shortest - (longest - middle), shortest + (longest - middle),
                            longest + (middle - shortest)}) /
                     4};
}

// Slot 0 is the one that `ComputeFigure` passes on as `FirstResult`, so a later result of the
// figure can build on the perimeter, as the volume of the oblique regular pyramid does. `formula`
// is kept as a pointer and has to outlive the table, which the string literals do.
Result Perimeter(const char* formula, Computation value) { return {0, Txt::GeoPerimeter, formula, value}; }
// Shares slot 0 with `Perimeter`, so a figure can have only one of the two. Most total areas add
// the bases to this value as it reads in its box, so that the two shown numbers agree.
Result LateralArea(const char* formula, Computation value) { return {0, Txt::GeoLateralArea, formula, value}; }
// Takes slot 1 even where a figure has nothing in slot 0, as with the sphere; slot 0 then stays
// without a value.
Result Area(const char* formula, Computation value) { return {1, Txt::GeoArea, formula, value}; }
// A total that takes a `FirstResult` has to stand after the lateral area in the list. Slot 0 is
// read just before each result is computed, and while it is empty it counts as 0, so the wrong
// order would give the bases alone without an error.
Result TotalArea(const char* formula, Computation value) { return {1, Txt::GeoTotalArea, formula, value}; }
// The lambda gets the leading parameters of the figure. One that needs a later parameter has to
// name or skip those before it, as the oblique parallelepiped does with an unnamed `double` for c.
Result Volume(const char* formula, Computation value) { return {2, Txt::GeoVolume, formula, value}; }

}  // namespace

// Makes a new list at each call. A lambda's arguments follow the figure's parameters by position,
// not by name, and may stop early; a figure has at most `kMostParameters` of them. The letters in
// a check have to be among the parameters, since `ConstraintMessages` looks them up there. The
// formula texts are only shown, so a change of a lambda needs the same change in its text. The
// ellipses write their slots out because two approximate perimeters take 0 and 1, which moves the
// area to 2. An empty `{}` stands for the checks where only notes follow.
std::vector<Figure> FigureTable() {
  // Used by the figures with a parameter `nº`. Their lambdas take it in degrees, as in r² π n /
  // 360, so 90 makes a quarter of a circle. The lead is empty because the note is a line by
  // itself.
  const std::vector<Note> angleNote = {{"", Txt::GeoAngleInDegrees}};
  // Each figure with these notes also checks `n` twice. The checks are independent, so 2.5 sides
  // bring both warnings: fewer than 3, and not a whole number.
  const std::vector<Note> polygonNotes = {{"n = ", Txt::GeoSideCount}, {"a = ", Txt::GeoApothem}};

  // Name, drawing, parameters, results; then the checks and the notes of a figure that has any.
  return {
      {Txt::GeoSphericalCap,
       "spherical_cap",
       {"R", "h"},
       {Area(" 2 π R h", [](double R, double h) { return 2 * pi * R * h; }),
        Volume(" (1/3) π h² (3R - h)", [](double R, double h) { return pi * Sq(h) * (3 * R - h) / 3; })},
       {{"h", Greater, "R"}}},
      {Txt::GeoCylinder,
       "cylinder",
       {"r", "h"},
       {LateralArea(" 2 π r h", [](double r, double h) { return 2 * pi * r * h; }),
        TotalArea(" 2 π r (r + h)", [](FirstResult lateral, double r) { return lateral.Value + 2 * pi * Sq(r); }),
        Volume(" π r² h", [](double r, double h) { return pi * Sq(r) * h; })}},
      {Txt::GeoObliqueCylinder,
       "oblique_cylinder",
       {"r", "h"},
       {Volume(" π r² h", [](double r, double h) { return pi * Sq(r) * h; })}},
      {Txt::GeoCircle,
       "circle",
       {"r"},
       {Perimeter(" 2 π r", [](double r) { return 2 * pi * r; }), Area(" π r²", [](double r) { return Sq(r) * pi; })}},
      {{Txt::GeoCone, 1},
       "cone_by_height",
       {"r", "h"},
       {LateralArea(" π r g ; g = Sqr(h² + r²)", [](double r, double h) { return pi * r * Root(Sq(r) + Sq(h)); }),
        TotalArea(" π r (r + g)", [](FirstResult lateral, double r) { return lateral.Value + pi * Sq(r); }),
        Volume(" (1/3) π r² h", [](double r, double h) { return pi * Sq(r) * h / 3; })}},
      {{Txt::GeoCone, 2},
       "cone_by_slant",
       {"r", "g"},
       {LateralArea(" π r g", [](double r, double g) { return pi * r * g; }),
        TotalArea(" π r (r + g)", [](FirstResult lateral, double r) { return lateral.Value + pi * Sq(r); }),
        Volume(" (1/3) π r² h ; h = Sqr(g² - r²)", [](double r, double g) { return pi * Sq(r) * Leg(g, r) / 3; })},
       {{"g", LessOrEqual, "r"}}},
      {Txt::GeoObliqueCone,
       "oblique_cone",
       {"r", "h"},
       {Volume(" (1/3) π r² h", [](double r, double h) { return pi * Sq(r) * h / 3; })}},
      {Txt::GeoAnnulus,
       "annulus",
       {"R", "r"},
       {Area(" π  (R² - r²)", [](double R, double r) { return (Sq(R) - Sq(r)) * pi; })},
       {{"r", Greater, "R"}}},
      {Txt::GeoSquare,
       "square",
       {"a"},
       {Perimeter(" 4 a", [](double a) { return 4 * a; }), Area(" a²", [](double a) { return Sq(a); })}},
      {Txt::GeoQuadrilateral,
       "quadrilateral",
       {"a", "b", "nº"},
       {Area(" ½ a b sin(n)", [](double a, double b, double n) { return 0.5 * a * b * SineOfDegrees(n); })},
       {},
       angleNote},
      {Txt::GeoCube,
       "cube",
       {"a"},
       {LateralArea(" 4 a²", [](double a) { return 4 * Sq(a); }),
        TotalArea(" 6 a²", [](double a) { return 6 * Sq(a); }), Volume(" a³", [](double a) { return Cube(a); })}},
      {Txt::GeoCylindricalWedge,
       "cylindrical_wedge",
       {"r", "h", "nº"},
       {Volume(" (1/360) π r² h n", [](double r, double h, double n) { return pi * Sq(r) * h * n / 360; })},
       {},
       angleNote},
      {Txt::GeoDodecahedron,
       "dodecahedron",
       {"a"},
       {Area(" 3 a²  Sqr(25 + 10 Sqr(5))", [](double a) { return 3 * Sq(a) * Root((2 * Root(5) + 5) * 5); }),
        Volume(" ¼ a³ (15 + 7 Sqr(5))", [](double a) { return Cube(a) * (7 * Root(5) + 15) / 4; })}},
      {{Txt::GeoEllipse, 1},
       "ellipse_1",
       {"a", "b"},
       {{0,
         {Txt::GeoApproximatePerimeter, 1},
         " π (1.5 (a + b) - Sqr(a  b))",
         [](double a, double b) { return (1.5 * (a + b) - Root(a * b)) * pi; }},
        {1,
         {Txt::GeoApproximatePerimeter, 2},
         " π (3 (a + b) - Sqr[(3a + b)(a + 3b)])",
         [](double a, double b) { return (3 * (a + b) - Root((3 * a + b) * (a + 3 * b))) * pi; }},
        {2, Txt::GeoArea, " π  a  b", [](double a, double b) { return pi * a * b; }}}},
      {{Txt::GeoEllipse, 2},
       "ellipse_2",
       {"a", "b"},
       {{0,
         {Txt::GeoApproximatePerimeter, 3},
         " π [½ (a + b) + Sqr(½ (a² + b²))]",
         [](double a, double b) { return (0.5 * (a + b) + Root((Sq(a) + Sq(b)) / 2)) * pi; }},
        {1,
         {Txt::GeoApproximatePerimeter, 4},
         " 2 π Sqr[½ (a² +  b²)]",
         [](double a, double b) { return 2 * pi * Root((Sq(a) + Sq(b)) / 2); }},
        {2, Txt::GeoArea, " π  a  b", [](double a, double b) { return pi * a * b; }}}},
      {Txt::GeoEllipsoid,
       "ellipsoid",
       {"a", "b", "c"},
       {Volume(" (4/3) π a b c", [](double a, double b, double c) { return 4 * pi * a * b * c / 3; })}},
      {Txt::GeoSphere,
       "sphere",
       {"r"},
       {Area(" 4 π r²", [](double r) { return 4 * pi * Sq(r); }),
        Volume(" (4/3) π r³", [](double r) { return 4 * pi * Cube(r) / 3; })}},
      {Txt::GeoSphericalWedge,
       "spherical_wedge",
       {"r", "nº"},
       {{1, Txt::GeoSurfaceArea, " (1/90) π r² n", [](double r, double n) { return pi * Sq(r) * n / 90; }},
        Volume(" (1/270) π r³ n", [](double r, double n) { return pi * Cube(r) * n / 270; })},
       {},
       angleNote},
      {Txt::GeoIcosahedron,
       "icosahedron",
       {"a"},
       {Area(" 5 a² Sqr(3)", [](double a) { return 5 * Sq(a) * Root(3); }),
        Volume(" (5/12) a³ (3 + Sqr(5))", [](double a) { return 5 * Cube(a) * (3 + Root(5)) / 12; })}},
      {Txt::GeoOctahedron,
       "octahedron",
       {"a"},
       {Area(" 2 a² Sqr(3)", [](double a) { return 2 * Sq(a) * Root(3); }),
        Volume(" (1/3) a³ Sqr(2)", [](double a) { return Cube(a) * Root(2) / 3; })}},
      {Txt::GeoCuboid,
       "cuboid",
       {"a", "b", "c"},
       {LateralArea(" 2 (a + b) c", [](double a, double b, double c) { return (2 * a + 2 * b) * c; }),
        TotalArea(" 2 (a b + a c + b c)",
                  [](FirstResult lateral, double a, double b) { return lateral.Value + 2 * a * b; }),
        Volume(" a b c", [](double a, double b, double c) { return a * b * c; })}},
      {Txt::GeoParaboloid,
       "paraboloid",
       {"r", "h"},
       {Volume(" ½ π r² h", [](double r, double h) { return pi / 2 * Sq(r) * h; })}},
      {Txt::GeoObliqueParallelepiped,
       "oblique_parallelepiped",
       {"a", "b", "c", "h"},
       {LateralArea(" 2 (a h + b c)", [](double a, double b, double c, double h) { return 2 * a * h + 2 * b * c; }),
        TotalArea(" 2 (a b + a h + b c)",
                  [](FirstResult lateral, double a, double b) { return lateral.Value + 2 * a * b; }),
        Volume(" a b h", [](double a, double b, double, double h) { return a * b * h; })}},
      {Txt::GeoParallelogram, "parallelogram", {"b", "h"}, {Area(" b h", [](double b, double h) { return b * h; })}},
      {Txt::GeoObliqueSquarePyramid,
       "oblique_square_pyramid",
       {"a", "h"},
       {Perimeter(" 4 a", [](double a) { return 4 * a; }),
        Volume(" (1/3) a² h", [](double a, double h) { return Sq(a) * h / 3; })}},
      {Txt::GeoObliquePyramid,
       "oblique_pyramid",
       {"B", "h"},
       {Volume(" (1/3) B h", [](double B, double h) { return B * h / 3; })},
       {},
       {{"B = ", Txt::GeoBaseArea}}},
      {Txt::GeoObliqueRegularPyramid,
       "oblique_regular_pyramid",
       {"n", "a", "b", "h"},
       {Perimeter(" n b", [](double n, double, double b) { return n * b; }),
        Volume(" (1/6) n a b h",
               [](FirstResult perimeter, double, double a, double, double h) { return perimeter.Value * a * h / 6; })},
       {{"n", FewerThanThree}, {"n", NotWhole}},
       polygonNotes},
      {{Txt::GeoRegularPyramid, 1},
       "regular_pyramid_by_apothem",
       {"n", "a", "b", "c"},
       {LateralArea(" ½ n b c", [](double n, double, double b, double c) { return n * b * c / 2; }),
        TotalArea(" ½ n b (c + a)",
                  [](FirstResult lateral, double n, double a, double b) { return lateral.Value + n * b * a / 2; }),
        Volume(" (1/6) n a b h ; h = Sqr(c² - a²)",
               [](double n, double a, double b, double c) { return n * a * b * Leg(c, a) / 6; })},
       {{"n", FewerThanThree}, {"n", NotWhole}, {"a", GreaterOrEqual, "c"}},
       polygonNotes},
      {{Txt::GeoRegularPyramid, 2},
       "regular_pyramid_by_height",
       {"n", "a", "b", "h"},
       {LateralArea(" ½ n b c ; c = Sqr(h² + a²)",
                    [](double n, double a, double b, double h) { return n * b * Root(Sq(h) + Sq(a)) / 2; }),
        TotalArea(" ½ n b (c + a)",
                  [](FirstResult lateral, double n, double a, double b) { return lateral.Value + n * b * a / 2; }),
        Volume(" (1/6) n a b h ", [](double n, double a, double b, double h) { return n * a * b * h / 6; })},
       {{"n", FewerThanThree}, {"n", NotWhole}},
       polygonNotes},
      {{Txt::GeoSquarePyramid, 1},
       "square_pyramid_by_height",
       {"a", "h"},
       {LateralArea(" 2 a b ; b = Sqr(h² + (½ a)²)",
                    [](double a, double h) { return 2 * a * Root(Sq(h) + Sq(a / 2)); }),
        TotalArea(" a² + 2 a b", [](FirstResult lateral, double a) { return lateral.Value + Sq(a); }),
        Volume(" (1/3) a² h", [](double a, double h) { return Sq(a) * h / 3; })}},
      {{Txt::GeoSquarePyramid, 2},
       "square_pyramid_by_apothem",
       {"a", "b"},
       {LateralArea(" 2 a b ", [](double a, double b) { return 2 * a * b; }),
        TotalArea(" a² + 2 a b", [](FirstResult lateral, double a) { return lateral.Value + Sq(a); }),
        Volume(" (1/3) a² h ; h = Sqr(b² - (½ a)²)", [](double a, double b) { return Sq(a) * Leg(b, a / 2) / 3; })}},
      {Txt::GeoRightPyramid,
       "right_pyramid",
       {"a", "b", "h"},
       {LateralArea(
            " a Sqr(h²+(½b)²) + b Sqr(h²+(½a)²)",
            [](double a, double b, double h) { return a * Root(Sq(h) + Sq(b / 2)) + b * Root(Sq(h) + Sq(a / 2)); }),
        TotalArea(" ab+a Sqr(h²+(½b)²)+b Sqr(h²+(½a)²)",
                  [](FirstResult lateral, double a, double b) { return lateral.Value + a * b; }),
        Volume(" (1/3) a b h", [](double a, double b, double h) { return a * b * h / 3; })}},
      {Txt::GeoIrregularPentagon,
       "irregular_pentagon",
       {"a", "b", "c", "h1", "h2", "h3"},
       {Area(" ½ (a h1 + b h2 + c h3)", [](double a, double b, double c, double h1, double h2,
                                           double h3) { return (a * h1 + b * h2 + c * h3) / 2; })}},
      {Txt::GeoRegularPolygon,
       "regular_polygon",
       {"n", "a", "b"},
       {Perimeter(" n b", [](double n, double, double b) { return n * b; }),
        Area(" ½ n a b", [](double n, double a, double b) { return n * b * a / 2; })},
       {{"n", FewerThanThree}, {"n", NotWhole}},
       polygonNotes},
      {Txt::GeoRegularPrism,
       "regular_prism",
       {"n", "a", "b", "h"},
       {LateralArea(" n b h", [](double n, double, double b, double h) { return n * b * h; }),
        TotalArea(" n b (a + h)",
                  [](FirstResult lateral, double n, double a, double b) { return lateral.Value + n * b * a; }),
        Volume(" ½ n a b h", [](double n, double a, double b, double h) { return n * b * a * h / 2; })},
       {{"n", FewerThanThree}, {"n", NotWhole}},
       polygonNotes},
      {Txt::GeoObliqueTriangularPrism,
       "oblique_triangular_prism",
       {"a", "b", "c", "h"},
       {Volume("h Sqr(s(s-a)(s-b)(s-c)) ; s =½(a+b+c)",
               [](double a, double b, double c, double h) { return SolveTriangle(a, b, c).Area * h; })}},
      {Txt::GeoTriangularPrism,
       "triangular_prism",
       {"a", "b", "c", "h"},
       {LateralArea(" 2 s h ;  s = ½ (a + b + c)",
                    [](double a, double b, double c, double h) { return SolveTriangle(a, b, c).Perimeter * h; }),
        TotalArea(" 2 s h + 2 Sqr(s (s - a) (s - b) (s - c))",
                  [](FirstResult lateral, double a, double b, double c) {
                    // The height is missing from the arguments because `lateral` already holds
                    // perimeter times height; only the two bases are added. Sides 3, 4 and 5 with
                    // a height of 10 give 120 + 2 · 6 = 132.
                    return lateral.Value + 2 * SolveTriangle(a, b, c).Area;
                  }),
        Volume(" h Sqr (s (s - a) (s - b) (s - c))",
               [](double a, double b, double c, double h) { return SolveTriangle(a, b, c).Area * h; })}},
      {Txt::GeoRectangle,
       "rectangle",
       {"b", "h"},
       {Perimeter(" 2 (b + h)", [](double b, double h) { return 2 * b + 2 * h; }),
        Area(" b h", [](double b, double h) { return b * h; })}},
      {Txt::GeoRhombus,
       "rhombus",
       {"d1", "d2"},
       {Perimeter(" 2 Sqr(d1² + d2²)", [](double d1, double d2) { return 2 * Root(Sq(d1) + Sq(d2)); }),
        Area(" ½ d1 d2", [](double d1, double d2) { return d1 * d2 / 2; })}},
      {Txt::GeoCircularSector,
       "circular_sector",
       {"r", "nº"},
       {Perimeter(" 2 r (1 + (π n / 360))", [](double r, double n) { return 2 * r * (1 + pi * n / 360); }),
        Area(" (1/360) π r² n", [](double r, double n) { return Sq(r) * pi * n / 360; })},
       {},
       angleNote},
      {Txt::GeoSphericalSector,
       "spherical_sector",
       {"R", "h"},
       {Volume(" (2/3) π R² h", [](double R, double h) { return 2 * pi * Sq(R) * h / 3; })},
       {{"h", Greater, "R"}}},
      {Txt::GeoCircularSegment,
       "circular_segment",
       {"r", "nº"},
       {Perimeter(" r ((2 π n / 360) + Sqr(2 - 2 Cos(n)))", [](double r, double n) { return r * ArcAndChord(n); }),
        Area(" ½ r² ((2 π n / 360) - Sin(n))", [](double r, double n) { return 0.5 * Sq(r) * ArcLessSine(n); })},
       {},
       angleNote},
      {Txt::GeoTetrahedron,
       "tetrahedron",
       {"a"},
       {Area(" a² Sqr(3)", [](double a) { return Sq(a) * Root(3); }),
        Volume(" (1/12) a³ Sqr(2)", [](double a) { return Cube(a) * Root(2) / 12; })}},
      {Txt::GeoBarrel, "barrel", {"D"}, {Volume(" 0.625 D³", [](double D) { return 0.625 * Cube(D); })}},
      {Txt::GeoTorus,
       "torus",
       {"R", "r"},
       {Area(" 4 π² R r", [](double R, double r) { return 4 * Sq(pi) * R * r; }),
        Volume(" 2 π² r² R", [](double R, double r) { return 2 * Sq(pi) * R * Sq(r); })},
       {{"r", Greater, "R"}}},
      {Txt::GeoTrapeze,
       "trapeze",
       {"B", "b", "h"},
       {Area(" ½ (B + b) h", [](double B, double b, double h) { return (B + b) * h / 2; })}},
      {Txt::GeoCircularTrapeze,
       "circular_trapeze",
       {"R", "r", "nº"},
       {Area(" (1/360) π (R² - r²) n", [](double R, double r, double n) { return (Sq(R) - Sq(r)) * pi * n / 360; })},
       {{"r", Greater, "R"}},
       angleNote},
      {{Txt::GeoTriangle, 1},
       "triangle_by_height",
       {"b", "h"},
       {Area(" ½ b h", [](double b, double h) { return b * h / 2; })}},
      {{Txt::GeoTriangle, 2},
       "triangle_by_sides",
       {"a", "b", "c"},
       {Perimeter(" 2 s ;  s = ½ ( a + b + c)", [](double a, double b, double c) { return a + b + c; }),
        Area(" Sqr (s (s - a) (s - b) (s - c))",
             [](double a, double b, double c) { return SolveTriangle(a, b, c).Area; })}},
      {Txt::GeoEquilateralTriangle,
       "equilateral_triangle",
       {"a"},
       {Perimeter(" 3 a", [](double a) { return 3 * a; }),
        Area(" ¼ a² Sqr(3)", [](double a) { return Root(3) * Sq(a) / 4; })}},
      {Txt::GeoCylindricalSegment,
       "cylindrical_segment",
       {"r", "H", "h"},
       {Volume(" ½ π r² (H + h)", [](double r, double H, double h) { return pi / 2 * Sq(r) * (H + h); })}},
      {Txt::GeoConicalFrustum,
       "conical_frustum",
       {"R", "r", "h", "g"},
       {LateralArea(" (R + r) π g", [](double R, double r, double, double g) { return (R + r) * pi * g; }),
        TotalArea(" π [g (R + r) + R² + r²]",
                  [](FirstResult lateral, double R, double r) { return lateral.Value + pi * Sq(R) + pi * Sq(r); }),
        Volume(" (1/3) π h (R² + r² + R r)",
               [](double R, double r, double h) { return pi * h * (Sq(R) + Sq(r) + R * r) / 3; })},
       {{"h", Greater, "g"}}},
      {Txt::GeoPyramidalFrustum,
       "pyramidal_frustum",
       {"B", "b", "P", "p", "a", "h"},
       {LateralArea(" ½ (P + p) a", [](double, double, double P, double p, double a) { return (P + p) * a / 2; }),
        TotalArea(" [½ (P + p) a] + B + b",
                  [](FirstResult lateral, double B, double b) { return lateral.Value + B + b; }),
        Volume(" (1/3) h (B + b + Sqr(B b))",
               [](double B, double b, double, double, double, double h) { return h * (B + b + Root(B * b)) / 3; })},
       {{"a", Less, "h"}},
       {{"B, b = ", Txt::GeoBaseAreas}, {"P, p = ", Txt::GeoBasePerimeters}}},
      {Txt::GeoSphericalSegment,
       "spherical_segment",
       {"R", "r1", "r2", "h"},
       {Area(" 2 π R h", [](double R, double, double, double h) { return 2 * pi * R * h; }),
        Volume(
            " (1/6) π h (h² + 3 r1² + 3 r2²)",
            [](double, double r1, double r2, double h) { return pi * Cube(h) / 6 + pi / 2 * h * (Sq(r1) + Sq(r2)); })},
       {{"R", Less, "r1"}, {"R", Less, "r2"}}},
  };
}

}  // namespace velquo::geometry

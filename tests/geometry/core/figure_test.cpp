/*
 * Holds ComputeFigure and ConstraintMessages to hand-worked cases: known values, measures that
 * make no figure, and parameters that draw warnings. A row names its figure in Spanish and gives
 * its measures, and ExpectValues compares the outcome with the row slot by slot. The first test
 * walks FigureTable by position, so its rows must match the table in order and number. The other
 * two look their figures up through Named and can list them in any order.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "geometry/core/figure_table.h"

namespace velquo::geometry {
namespace {

using std::numbers::pi;
using std::numbers::sqrt2;
using std::numbers::sqrt3;

// Marks a slot that must stay empty, which is not the same as a slot that holds 0.
constexpr std::nullopt_t kNone = std::nullopt;

// Both arrays fill from the front. Measures left out of Given are 0 and slots left out of Expected
// are empty, so {} as Expected demands an outcome without a single value.
struct Example {
  const char* Name;
  ParameterValues Given;
  std::array<std::optional<double>, kSlotCount> Expected;
};

// Throws on an unknown name, so that a misspelt row fails its test instead of checking some other
// figure.
Figure Named(const QString& name) {
  for (const Figure& figure : FigureTable()) {
    if (figure.Name.In({}) == name) return figure;
  }
  throw std::runtime_error("No figure is called " + name.toStdString());
}

// A failed ASSERT leaves this helper but not the test that called it: the remaining slots are
// skipped, and the next row still runs.
void ExpectValues(const Outcome& outcome, const Example& example) {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    ASSERT_EQ(outcome.Values[slot].has_value(), example.Expected[slot].has_value()) << "slot " << slot;
    const double expected = example.Expected[slot].value_or(0);
    // The margin is relative: 30π, about 94.2, may be off by about 9.4e-12. An expected 0 leaves
    // no margin at all, and two empty slots compare as 0 with 0.
    EXPECT_NEAR(outcome.Values[slot].value_or(0), expected, std::abs(expected) * 1e-13) << "slot " << slot;
  }
}

// Worked by hand, mostly on the right triangles 3-4-5 and 5-12-13. The regular solids are their published values for a
// unit edge, scaled.
TEST(Figures, EveryOneGivesItsKnownValuesInTheOrderOfTheList) {
  // For "Cono 1", radius 5 and height 12 give a slant of 13, hence 5·13 π = 65π, 65π + 25π = 90π
  // and 25·12/3 π = 100π. "Elipse 1" takes 9 and 4 so that √(9·4) is a whole 6: (1.5·13 − 6) π =
  // 13.5π. No measure may be 0 here, because the parameter count below takes zeros for unused
  // places.
  const Example kExamples[] = {
      {"Casquete Esférico", {5, 3}, {kNone, 30 * pi, 36 * pi}},
      {"Cilindro", {3, 5}, {30 * pi, 48 * pi, 45 * pi}},
      {"Cilindro Oblícuo", {3, 5}, {kNone, kNone, 45 * pi}},
      {"Círculo", {3}, {6 * pi, 9 * pi}},
      {"Cono 1", {5, 12}, {65 * pi, 90 * pi, 100 * pi}},
      {"Cono 2", {5, 13}, {65 * pi, 90 * pi, 100 * pi}},
      {"Cono Oblícuo", {5, 12}, {kNone, kNone, 100 * pi}},
      {"Corona Circular", {5, 3}, {kNone, 16 * pi}},
      {"Cuadrado", {-2}, {-8, 4}},
      {"Cuadrilátero", {6, 10, 30}, {kNone, 15}},
      {"Cubo - Hexaedro", {3}, {36, 54, 27}},
      {"Cuña Cilíndrica", {3, 5, 40}, {kNone, kNone, 5 * pi}},
      {"Dodecaedro", {2}, {kNone, 4 * 20.6457288070676, 8 * 7.66311896062463}},
      {"Elipse 1", {9, 4}, {13.5 * pi, (39 - std::sqrt(651)) * pi, 36 * pi}},
      {"Elipse 2", {17, 7}, {25 * pi, 26 * pi, 119 * pi}},
      {"Elipsoide", {2, 3, 5}, {kNone, kNone, 40 * pi}},
      {"Esfera", {6}, {kNone, 144 * pi, 288 * pi}},
      {"Huso - Cuña Esférica", {6, 90}, {kNone, 36 * pi, 72 * pi}},
      {"Icosaedro", {2}, {kNone, 4 * 8.66025403784439, 8 * 2.18169499062491}},
      {"Octaedro Regular", {2}, {kNone, 4 * 3.46410161513775, 8 * 0.471404520791032}},
      {"Ortoedro - Paralelepípedo", {2, 3, 5}, {50, 62, 30}},
      {"Paraboloide", {3, 4}, {kNone, kNone, 18 * pi}},
      {"Paralelepípedo Oblícuo", {2, 3, 5, 4}, {46, 58, 24}},
      {"Paralelogramo - Romboide", {3, 5}, {kNone, 15}},
      {"Pirámide Cuadrada Oblícua", {6, 4}, {24, kNone, 48}},
      {"Pirámide Oblícua", {36, 4}, {kNone, kNone, 48}},
      {"Pirámide Regular Obl. (n lados)", {4, 5, 10, 12}, {40, kNone, 400}},
      {"Pirámide Regular (n lados) 1", {4, 5, 10, 13}, {260, 360, 400}},
      {"Pirámide Regular (n lados) 2", {4, 5, 10, 12}, {260, 360, 400}},
      {"Pirámide Regular Cuadrada 1", {10, 12}, {260, 360, 400}},
      {"Pirámide Regular Cuadrada 2", {10, 13}, {260, 360, 400}},
      {"Pirámide Recta", {10, 18, 12}, {384, 564, 720}},
      {"Polígono Irregular Pentagonal", {2, 4, 6, 3, 5, 7}, {kNone, 34}},
      {"Polígono Regular (n lados)", {6, sqrt3, 2}, {12, 6 * sqrt3}},
      {"Prisma Regular Recto (n lados)", {4, 3, 6, 5}, {120, 192, 180}},
      {"Prisma Triangular Oblícuo", {13, 14, 15, 10}, {kNone, kNone, 840}},
      {"Prisma Triangular Recto", {3, 4, 5, 10}, {120, 132, 60}},
      {"Rectángulo", {3, 5}, {16, 15}},
      {"Rombo", {6, 8}, {20, 24}},
      {"Sector Circular", {6, 90}, {12 + 3 * pi, 9 * pi}},
      {"Sector Esférico", {5, 3}, {kNone, kNone, 50 * pi}},
      {"Segmento Circular", {6, 90}, {3 * pi + 6 * sqrt2, 9 * pi - 18}},
      {"Tetraedro Regular", {2}, {kNone, 4 * 1.73205080756888, 8 * 0.117851130197758}},
      {"Tonel", {2}, {kNone, kNone, 5}},
      {"Toro", {5, 3}, {kNone, 60 * pi * pi, 90 * pi * pi}},
      {"Trapecio", {7, 3, 4}, {kNone, 20}},
      {"Trapecio Circular", {5, 3, 90}, {kNone, 4 * pi}},
      {"Triángulo 1", {14, 12}, {kNone, 84}},
      {"Triángulo 2", {13, 14, 15}, {42, 84}},
      {"Triángulo Equilátero", {4}, {12, 4 * sqrt3}},
      {"Tronco Cilíndrico", {3, 7, 5}, {kNone, kNone, 54 * pi}},
      {"Tronco de Cono", {6, 3, 4, 5}, {45 * pi, 90 * pi, 84 * pi}},
      {"Tronco de Pirámide", {144, 36, 48, 24, 5, 4}, {180, 360, 336}},
      {"Zona Esférica", {5, 3, 4, 7}, {kNone, 70 * pi, 434 * pi / 3}},
  };
  const std::vector<Figure> figures = FigureTable();
  // Must stop the test on a mismatch, since the loop indexes the table by the row's position and
  // would run past its end.
  ASSERT_EQ(figures.size(), std::size(kExamples));
  for (int position = 0; const Example& example : kExamples) {
    SCOPED_TRACE(example.Name);
    const Figure& figure = figures[position++];
    EXPECT_EQ(figure.Name.In({}), example.Name);
    // The measures that are not 0 stand for the figure's parameters: {3, 5} leaves all places but
    // two at 0, so the figure must have two parameters.
    EXPECT_EQ(figure.Parameters.size(), kMostParameters - std::ranges::count(example.Given, 0.0));
    EXPECT_EQ(ConstraintMessages(figure, example.Given, {}), QStringList());
    ExpectValues(ComputeFigure(figure, example.Given), example);
  }
}

TEST(Figures, MeasuresThatMakeNoFigureGiveNoResultsAndAnOverflowKeepsThoseBeforeIt) {
  // The square roots fail on a negative product or difference: sides 1, 1, 3 give 5·3·3·(−1) =
  // −45, and "Cono 2" with 2 and 1 gives 1 − 4 = −3. For the cube of edge 1e110 the two areas
  // still fit a double, but the volume of 1e330 does not, so the areas stay and the last slot is
  // empty.
  const std::pair<Example, const char*> kFailures[] = {
      {{"Triángulo 2", {1, 1, 3}, {}}, "Square root"},
      {{"Triángulo 2", {1, 2, 0}, {}}, "Square root"},
      {{"Triángulo 2", {1, 2, 10}, {}}, "Square root"},
      {{"Prisma Triangular Recto", {1, 1, 3, 2}, {}}, "Square root"},
      {{"Cono 2", {2, 1}, {}}, "Square root"},
      {{"Pirámide Regular Cuadrada 2", {6, 2}, {}}, "Square root"},
      {{"Elipse 1", {2, -1}, {}}, "Square root"},
      {{"Cubo - Hexaedro", {1e110}, {4e220, 6e220}}, "Overflow"},
      {{"Corona Circular", {1e200, 1e200}, {}}, "Overflow"},
  };
  for (const auto& [example, reason] : kFailures) {
    SCOPED_TRACE(example.Name);
    const Outcome outcome = ComputeFigure(Named(example.Name), example.Given);
    ExpectValues(outcome, example);
    // The default Phrase stands in when no failure was reported, so that an empty optional is not
    // read. Just the start of the English text is compared.
    EXPECT_TRUE(outcome.Failure.value_or(Phrase()).In(Language::English).startsWith(reason));
  }
}

TEST(Figures, WarnOfParametersThatTheyCannotHave) {
  // The trailing space belongs to the message, which is compared exactly.
  const QString fewSides = "n < 3 ";
  const QString notWhole = "n = Número Decimal.";
  // Pairs of rows pin the boundaries: h = R and a = h pass without a warning, whereas g = r and a
  // = c draw one. Messages are compared in order, so 2.5 sides must report the low count before
  // the fraction, while 4.5 sides report the fraction alone.
  const std::tuple<const char*, ParameterValues, QStringList> kCases[] = {
      {"Casquete Esférico", {2, 3}, {"h > R"}},
      {"Casquete Esférico", {2, 2}, {}},
      {"Sector Esférico", {2, 3}, {"h > R"}},
      {"Cono 2", {2, 2}, {"g <= r"}},
      {"Corona Circular", {2, 3}, {"r > R"}},
      {"Trapecio Circular", {2, 3, 90}, {"r > R"}},
      {"Toro", {2, 3}, {"r > R"}},
      {"Tronco de Cono", {2, 1, 5, 4}, {"h > g"}},
      {"Tronco de Pirámide", {4, 1, 8, 4, 2, 3}, {"a < h"}},
      {"Tronco de Pirámide", {4, 1, 8, 4, 3, 3}, {}},
      {"Zona Esférica", {2, 3, 3, 1}, {"R < r1", "R < r2"}},
      {"Polígono Regular (n lados)", {3, 1, 1}, {}},
      {"Polígono Regular (n lados)", {2.5, 1, 1}, {fewSides, notWhole}},
      {"Prisma Regular Recto (n lados)", {2, 1, 1, 1}, {fewSides}},
      {"Pirámide Regular Obl. (n lados)", {4.5, 1, 1, 1}, {notWhole}},
      {"Pirámide Regular (n lados) 1", {2.5, 1, 1, 1}, {fewSides, notWhole, "a >= c"}},
      {"Pirámide Regular (n lados) 2", {2.5, 1, 1, 1}, {fewSides, notWhole}},
  };
  for (const auto& [name, given, messages] : kCases) {
    EXPECT_EQ(ConstraintMessages(Named(name), given, {}), messages) << name;
  }
}

}  // namespace
}  // namespace velquo::geometry

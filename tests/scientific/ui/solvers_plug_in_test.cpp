/*
 * Checks the keys that solve or analyse numbers: NIF letters, divisors, combinatorics, division,
 * factors, equations, lines through points, polygon areas and binomial coefficients. Keys that
 * need one entry answer on the result line, or in a box for the triangle. Keys that need several
 * are pressed after each number; the operands gather in one list and the results appear in the
 * other when the last arrives. An unfinished entry is state that outlasts a key press, so several
 * tests check what keeps it, blocks other keys or ends it. The history is checked for the fuller
 * digits.
 */
#include "scientific/ui/solvers_plug_in.h"

#include <gmock/gmock.h>

#include "calculator/ui/topics.h"
#include "scientific_desk.h"
#include "support/printers.h"

namespace velquo::scientific {
namespace {

using calculator::Key;
using testing::ElementsAre;
using testing::IsSupersetOf;

class SolverKeys : public testing::Test {
 protected:
  // The desk is built here so that derived fixtures can pick another separator or language through
  // this constructor.
  explicit SolverKeys(char decimalSeparator = '.', Language language = Language::Spanish)
      : scientific(language, decimalSeparator) {}

  QStringList Operands() { return desk.Window().Rows("List3(0)"); }
  QStringList Results() { return desk.Window().Rows("List3(1)"); }
  // Types each number and presses the key after it.
  void Press(Key key, std::initializer_list<const char*> numbers) {
    // One call may give just part of an entry, and a later call with the same key goes on from
    // there.
    for (const char* number : numbers) {
      desk.Enter(number);
      desk.Keys({key});
    }
  }

  // Declared ahead of the two references below, which are bound to its members.
  ScientificDesk scientific;
  CalculatorDesk& desk = scientific.Calculator;
  statistics::StatisticsStore& statistics = scientific.Statistics;
};

class SolverKeysWithComma : public SolverKeys {
 protected:
  // Needed because TEST_F builds its fixture without arguments.
  SolverKeysWithComma() : SolverKeys(',') {}
};

class SolverKeysInFrench : public SolverKeys {
 protected:
  SolverKeysInFrench() : SolverKeys(',', Language::French) {}
};

// Two numbers are typed as one, parted by the decimal mark: 12.36 means 12 and 36. The second is
// read as a whole number, so 10.03 means 10 and 3 and gives 10 x 9 x 8 = 720. With repetition, 3
// and 5 give 3^5 = 243 variations and C(7,5) = 21 combinations. The magnetic moment of 1 is the
// square root of 1 x 3, and its point stays in every locale. A null display is not compared.
const KeyCase kWholeNumberCases[] = {
    {"a NIF letter", "12345678", {Key::Nif}, nullptr, "12345678 Z (NIF)"},
    {"a negative multiple of 23", "-23", {Key::Nif}, nullptr, "-23 T (NIF)"},
    {"a half rounds to even", "12345678.5", {Key::Nif}, nullptr, "12345678.5 Z (NIF)"},
    {"gcd and lcm", "12.36", {Key::Gcd}, nullptr, "M.C.D. (12.36) = 12\nm.c.m. (12.36) = 36"},
    {"a pair of 12 and 50", "12.50", {Key::Gcd}, nullptr, "M.C.D. (12.50) = 2\nm.c.m. (12.50) = 300"},
    {"a reduced fraction", "12.36", {Key::IrreducibleFraction}, nullptr, "(12 / 36) = (1 / 3)"},
    {"a fraction in lowest terms", "12.5", {Key::IrreducibleFraction}, nullptr, "(12 / 5) = (12 / 5)"},
    {"variations", "10.3", {Key::Variations}, nullptr, "720"},
    {"variations with repetition", "10.3", {Key::VariationsRepeated}, nullptr, "1000"},
    {"combinations", "10.3", {Key::Combinations}, nullptr, "120"},
    {"combinations with repetition", "10.3", {Key::CombinationsRepeated}, nullptr, "220"},
    {"n = 0", "5.0", {Key::Combinations}, nullptr, "1"},
    {"10.03 is n = 3", "10.03", {Key::Variations}, nullptr, "720"},
    {"an exact combination", "22.17", {Key::Combinations}, nullptr, "26334"},
    {"the lottery's", "49.6", {Key::Combinations}, nullptr, "13983816"},
    {"n above m with repetition", "3.5", {Key::VariationsRepeated}, nullptr, "243"},
    {"combinations with repetition of 3 and 5", "3.5", {Key::CombinationsRepeated}, nullptr, "21"},
    {"m of 0", "0.5", {Key::VariationsRepeated}, nullptr, "0"},
    {"a magnetic moment", "1", {Key::MagneticMoment}, nullptr, " 1.73205080756888   (BM)", true},
    {"no unpaired electrons", "0", {Key::MagneticMoment}, nullptr, " 0   (BM)"},
};

TEST(WholeNumberKeys, ShowTheirResults) { RunCases(kWholeNumberCases); }
TEST(WholeNumberKeys, HoldWithADecimalComma) { RunCases(kWholeNumberCases, ','); }

// Each refusal shows its own message and resets the display to 0. The NIF key rounds before it
// checks its range, so 2147483647.6 becomes 2147483648 and is refused. It takes -23, a multiple of
// 23, in the table above but not -5. For the triangle 50 is the last line accepted.
TEST_F(SolverKeys, WholeNumberKeysRefuseWhatTheyCannotTake) {
  const struct {
    const char* Typed;
    Key Pressed;
    ErrorCode Message;
  } kCases[] = {
      {"-5", Key::Nif, ErrorCode::InvalidEntry},
      {"3000000000", Key::Nif, ErrorCode::InvalidEntry},
      {"2147483647.6", Key::Nif, ErrorCode::InvalidEntry},
      {"1E", Key::Nif, ErrorCode::InvalidEntry},
      {"12.", Key::Gcd, ErrorCode::NegativeOrZero},
      {"0.5", Key::Gcd, ErrorCode::NegativeOrZero},
      {"-12.36", Key::IrreducibleFraction, ErrorCode::NegativeOrZero},
      {"12", Key::IrreducibleFraction, ErrorCode::InvalidEntry},
      {"1.5E+3", Key::Gcd, ErrorCode::ExponentNotAllowed},
      {"1.5E+3", Key::IrreducibleFraction, ErrorCode::ExponentNotAllowed},
      {"10", Key::Variations, ErrorCode::TwoNumbersExpected},
      {"1.5E+3", Key::Combinations, ErrorCode::ExponentNotAllowed},
      {"3.5", Key::Variations, ErrorCode::NGreaterThanM},
      {"3.5", Key::Combinations, ErrorCode::NGreaterThanM},
      {"0.5", Key::CombinationsRepeated, ErrorCode::NGreaterThanM},
      {"-2.1", Key::Variations, ErrorCode::MNotPositive},
      {"2.5", Key::MagneticMoment, ErrorCode::DecimalNumber},
      {"-1", Key::MagneticMoment, ErrorCode::NegativeNumber},
      {"2.5", Key::Tartaglia, ErrorCode::DecimalNumber},
      {"-1", Key::Tartaglia, ErrorCode::NegativeNumber},
      {"51", Key::Tartaglia, ErrorCode::OutOfRange},
  };
  for (const auto& row : kCases) {
    desk.Enter(row.Typed);
    desk.Keys({row.Pressed});
    EXPECT_EQ(desk.Result(), desk.ErrorText(row.Message)) << row.Typed;
    EXPECT_EQ(desk.Display(), "0") << row.Typed;
  }
  // Without a second number the gcd has nothing to work on.
  desk.Enter("12");
  desk.Keys({Key::Gcd});
  EXPECT_TRUE(desk.Result().startsWith("Error")) << desk.Result().toStdString();
  // Overflows are errors, not results.
  for (const char* typed : {"200.199", "1000.500"}) {
    // 200.199 asks for 200! / 1!, about 10^374, while a double ends near 1.8 x 10^308.
    desk.Enter(typed);
    desk.Keys({Key::Variations});
    EXPECT_TRUE(desk.Result().startsWith("Error")) << typed;
  }
}

// An error message must not hold back or hide the result of the next key, on the result line or in
// the history.
TEST_F(SolverKeys, AResultFollowsAMessageAtOnce) {
  desk.Enter("-5");
  desk.Keys({Key::Nif});
  desk.Enter("12.36");
  desk.Keys({Key::IrreducibleFraction});
  EXPECT_EQ(desk.Result(), "(12 / 36) = (1 / 3)");
  EXPECT_THAT(desk.History(), IsSupersetOf({"Fracción Irreducible", "(12 / 36) = (1 / 3)"}));
}

TEST_F(SolverKeys, GcdAndLcmReachTheHistory) {
  desk.Enter("12.36");
  // The key and the digit go in one call, so the digit follows the result directly.
  desk.Keys({Key::Gcd, "5"});
  EXPECT_THAT(desk.History(), IsSupersetOf({"MCD", "12 (M.C.D)", "36 (m.c.m)"}));
  // The next digit starts a new number.
  EXPECT_EQ(desk.Display(), "5");
}

TEST_F(SolverKeys, IntegerDivisionListsQuotientAndRemainder) {
  // The first press stores 17 as x, and the second stores 5 as y and divides. Both lists carry the
  // same heading.
  Press(Key::IntegerDivision, {"17", "5"});
  EXPECT_THAT(Operands(), ElementsAre("División    X / Y", " ", "x = 17", "y = 5"));
  EXPECT_THAT(Results(), ElementsAre("División    X / Y", " ", "Cociente = 3", "Resto = 2"));
  EXPECT_EQ(desk.Display(), "0");
  EXPECT_THAT(desk.History(), IsSupersetOf({"Div:  Cociente", "3", "Div:  Resto", "2"}));

  // The quotient is rounded down, so the remainder takes the sign of the divisor: -7 = 2 x -4 + 1,
  // and 7 = -2 x -4 - 1. In plain binary arithmetic 0.3 / 0.1 falls just short of 3, yet 3 with
  // remainder 0 is expected. The last dividend is 2^53 - 1, whose quotient must be exact to the
  // last digit.
  const struct {
    const char* Dividend;
    const char* Divisor;
    const char* Quotient;
    const char* Remainder;
  } kCases[] = {
      {"-7", "2", "Cociente = -4", "Resto = 1"},
      {"7", "-2", "Cociente = -4", "Resto = -1"},
      {"7.5", "2", "Cociente = 3", "Resto = 1.5"},
      {"0.3", "0.1", "Cociente = 3", "Resto = 0"},
      {"9007199254740991", "2", "Cociente = 4503599627370495", "Resto = 1"},
  };
  for (const auto& row : kCases) {
    Press(Key::IntegerDivision, {row.Dividend, row.Divisor});
    // The heading is the same for each division, so it is matched by a wildcard.
    EXPECT_THAT(Results(), ElementsAre(testing::_, " ", row.Quotient, row.Remainder)) << row.Dividend;
  }
}

TEST_F(SolverKeys, IntegerDivisionWaitsForANumberItCanUse) {
  // A zero divisor is not taken, and the entry goes on waiting with x = 17.
  Press(Key::IntegerDivision, {"17", "0", "0"});
  EXPECT_THAT(Operands(), ElementsAre("División    X / Y", " ", "x = 17"));
  // 2^53 + 1 is refused as out of range, but the pending dividend survives: the 4 entered next
  // still divides 17.
  Press(Key::IntegerDivision, {"9007199254740993"});
  EXPECT_EQ(desk.Result(), desk.ErrorText(ErrorCode::OutOfRange));
  Press(Key::IntegerDivision, {"4"});
  EXPECT_THAT(Results(), ElementsAre(testing::_, " ", "Cociente = 4", "Resto = 1"));

  // The quotient would be 1E+315, beyond a double. Unlike a refused operand this ends the entry,
  // leaving the heading alone in the results, and the 7 that follows is a new dividend.
  Press(Key::IntegerDivision, {"1E+15", "1E-300"});
  EXPECT_TRUE(desk.Result().startsWith("Error")) << desk.Result().toStdString();
  EXPECT_THAT(Results(), ElementsAre(testing::_));
  Press(Key::IntegerDivision, {"7", "2"});
  EXPECT_THAT(Results(), ElementsAre(testing::_, " ", "Cociente = 3", "Resto = 1"));
}

TEST_F(SolverKeys, FactorisationListsThePrimeFactors) {
  // The sign is dropped, so -45 lists 3, 3 and 5. A prime, and 1 as well, is listed as its own
  // single factor. The largest case is 2^53 - 1 = 6361 x 69431 x 20394401.
  const struct {
    const char* Typed;
    std::vector<const char*> Factors;
  } kCases[] = {
      {"12", {"1)  2", "2)  2", "3)  3"}},
      {"-45", {"1)  3", "2)  3", "3)  5"}},
      {"1", {"1)  1"}},
      {"97", {"1)  97"}},
      {"999999999999989", {"1)  999999999999989"}},
      {"9007199254740991", {"1)  6361", "2)  69431", "3)  20394401"}},
  };
  for (const auto& row : kCases) {
    Press(Key::Factorise, {row.Typed});
    EXPECT_THAT(Results(), testing::ElementsAreArray(row.Factors)) << row.Typed;
    EXPECT_EQ(desk.Display(), "0");
  }
  EXPECT_THAT(Operands(), ElementsAre("Descomposición Factorial de:", " ", "9007199254740991"));
  // The history gets this heading once for each number factorised, whereas the operand list shows
  // the last one alone.
  EXPECT_EQ(desk.History().filter("Descomposición Factorial(^)").size(), std::ssize(kCases));

  // A fraction is not factorised, and the previous factors stay in the list.
  Press(Key::Factorise, {"4.5"});
  EXPECT_THAT(Results(), ElementsAre("1)  6361", "2)  69431", "3)  20394401"));
  Press(Key::Factorise, {"9007199254740993"});
  EXPECT_EQ(desk.Result(), desk.ErrorText(ErrorCode::OutOfRange));
}

TEST_F(SolverKeys, QuadraticEquationsListTheirRoots) {
  Press(Key::Quadratic, {"1", "-3", "2"});
  EXPECT_THAT(Operands(), ElementsAre("ax² + bx + c = 0", "a = 1", "b = -3", "c = 2"));
  EXPECT_THAT(Results(), ElementsAre("2 Raíces Reales: x0, x1", "x0 = 2", "x1 = 1"));
  EXPECT_EQ(desk.Display(), "0");
  EXPECT_THAT(desk.History(), IsSupersetOf({"Ecuación 2º:  a   (^)", "Ecuación 2º:  x0", "2", "Ecuación 2º:  x1"}));

  // A complex pair is listed as its real part x0 and its imaginary part x1: -1 ± 2i.
  Press(Key::Quadratic, {"1", "2", "5"});
  EXPECT_THAT(Results(), ElementsAre("Result. Conjugado Complejo", "          x0 ± x1 i", "x0 = -1", "x1 = 2"));
  // 1.4² - 4 x 0.49 is exactly 0 in decimals but may not be in binary. The double root must still
  // come out twice as 0.7, not as a complex pair or as two nearby roots.
  Press(Key::Quadratic, {"1", "-1.4", "0.49"});
  EXPECT_THAT(Results(), ElementsAre("2 Raíces Reales: x0, x1", "x0 = 0.7", "x1 = 0.7"));
  // The roots are 12 orders apart. Subtracting nearly equal numbers, as the textbook formula does
  // for the small one, would spoil the digits of x0 = 3.
  Press(Key::Quadratic, {"1E-12", "1", "-3"});
  EXPECT_THAT(Results(), ElementsAre("2 Raíces Reales: x0, x1", "x0 = 3", "x1 = -1000000000003"));
  // Roots apart by more than the rounding of the coefficients explains stay apart; a double root stays double.
  Press(Key::Quadratic, {"1", "-2", "0.999999999999999"});
  EXPECT_THAT(Results(), ElementsAre("2 Raíces Reales: x0, x1", "x0 = 1.00000003", "x1 = 0.99999997"));
  Press(Key::Quadratic, {"1", "-0.2", "0.01"});
  EXPECT_THAT(Results(), ElementsAre("2 Raíces Reales: x0, x1", "x0 = 0.1", "x1 = 0.1"));
}

TEST_F(SolverKeys, CubicEquationsListTheirRoots) {
  // Repeated roots are listed once: x³ - 3x + 2 = (x - 1)²(x + 2) counts two roots, and (x - 1)³
  // counts one, with no complex pair. In a complex pair x1 is the real part and x2 the imaginary
  // part. Other rows set roots many orders apart, or just 1E-7 apart around 0.5, where rounding
  // could merge them or turn them complex. The order of the roots is part of the expectation.
  const struct {
    std::initializer_list<const char*> Coefficients;
    std::vector<const char*> Results;
  } kCases[] = {
      {{"1", "-6", "11", "-6"}, {"3 Raíces Reales: x0, x1, x2", "x0 = 1", "x1 = 3", "x2 = 2"}},
      {{"1", "0", "-1", "0"}, {"3 Raíces Reales: x0, x1, x2", "x0 = -1", "x1 = 1", "x2 = 0"}},
      {{"1", "0", "-3", "2"}, {"2 Raíces Reales: x0, x1", "x0 = -2", "x1 = 1"}},
      {{"1", "-41", "475", "-1083"}, {"2 Raíces Reales: x0, x1", "x0 = 3", "x1 = 19"}},
      {{"1", "-3", "3", "-1"}, {"1 Raíz Real: x0", "x0 = 1"}},
      {{"1", "0", "1", "0"}, {"1 Raíz Real: x0", "2 Raíces Complejas: x1 ± x2i", "x0 = 0", "x1 = 0", "x2 = 1"}},
      {{"1", "0", "0", "-0.000001"},
       {"1 Raíz Real: x0", "2 Raíces Complejas: x1 ± x2i", "x0 = 0.01", "x1 = -0.005", "x2 = 0.00866025"}},
      {{"1", "0", "0.001", "-1000"},
       {"1 Raíz Real: x0", "2 Raíces Complejas: x1 ± x2i", "x0 = 9.99996667", "x1 = -4.99998333", "x2 = 8.66028291"}},
      {{"1", "-1000001", "1000001", "-1"},
       {"3 Raíces Reales: x0, x1, x2", "x0 = 0.000001", "x1 = 999999.999999", "x2 = 1"}},
      {{"1", "-1.5", "0.74999999999999", "-0.124999999999995"},
       {"3 Raíces Reales: x0, x1, x2", "x0 = 0.4999999", "x1 = 0.5000001", "x2 = 0.5"}},
      {{"1E-8", "1", "1", "1"},
       {"1 Raíz Real: x0", "2 Raíces Complejas: x1 ± x2i", "x0 = -99999999", "x1 = -0.5", "x2 = 0.86602541"}},
      {{"1", "-1000000", "1", "-1000000"},
       {"1 Raíz Real: x0", "2 Raíces Complejas: x1 ± x2i", "x0 = 1000000", "x1 = 0", "x2 = 1"}},
  };
  for (const auto& row : kCases) {
    Press(Key::Cubic, row.Coefficients);
    EXPECT_THAT(Results(), testing::ElementsAreArray(row.Results)) << *row.Coefficients.begin();
  }
  // Each new equation replaces the operands of the one before, so only the last row of the table
  // is listed.
  EXPECT_THAT(Operands(), ElementsAre("ax³+ bx² + cx + d = 0", "a = 1", "b = -1000000", "c = 1", "d = -1000000"));
  // Roots too small for eight decimals reach the history with their digits.
  Press(Key::Cubic, {"1E200", "1", "1", "1"});
  // 1E200 x³ = -1 gives a real root near -2.15E-67, and the imaginary part is its size times √3 /
  // 2, about 1.87E-67. At eight decimals all three print as 0.
  EXPECT_THAT(Results(), ElementsAre("1 Raíz Real: x0", "2 Raíces Complejas: x1 ± x2i", "x0 = 0", "x1 = 0", "x2 = 0"));
  EXPECT_THAT(desk.History(), IsSupersetOf({"-2.15443469003188E-67", "1.86579517236206E-67"}));
}

// A zero leading coefficient is an error that ends the entry at once. If the cubic stayed pending,
// the quadratic key would be blocked by it.
TEST_F(SolverKeys, AZeroFirstCoefficientEndsTheEquation) {
  Press(Key::Cubic, {"0"});
  EXPECT_EQ(desk.Result(), desk.ErrorText(ErrorCode::ZeroCubicCoefficient));
  EXPECT_THAT(Operands(), ElementsAre());
  Press(Key::Quadratic, {"0"});
  EXPECT_EQ(desk.Result(), desk.ErrorText(ErrorCode::ZeroQuadraticCoefficient));
  Press(Key::Quadratic, {"1", "-3", "2"});
  EXPECT_THAT(Results(), ElementsAre("2 Raíces Reales: x0, x1", "x0 = 2", "x1 = 1"));
}

TEST_F(SolverKeys, AnOperandThatIsNoNumberIsNotTaken) {
  // The incomplete 2E is not stored as b, and neither is 1E400, which overflows. The entry keeps a
  // = 1 and still waits for b, so -3 and 2 complete x² - 3x + 2.
  Press(Key::Quadratic, {"1", "2E"});
  EXPECT_TRUE(desk.Result().startsWith("Error"));
  EXPECT_THAT(Operands(), ElementsAre("ax² + bx + c = 0", "a = 1"));
  Press(Key::Quadratic, {"1E400"});
  EXPECT_EQ(desk.Result(), desk.ErrorText(ErrorCode::OutOfRange));
  EXPECT_THAT(Operands(), ElementsAre("ax² + bx + c = 0", "a = 1"));
  Press(Key::Quadratic, {"-3", "2"});
  EXPECT_THAT(Results(), ElementsAre("2 Raíces Reales: x0, x1", "x0 = 2", "x1 = 1"));
}

TEST_F(SolverKeys, AResultThatIsNoNumberEndsTheEntryWithNothingListed) {
  // The coefficients are valid one by one, but b / a is 1E+600, beyond a double. The error comes
  // after the last operand and leaves no partial results, and the next cubic starts from its first
  // coefficient.
  Press(Key::Cubic, {"1E-300", "1E+300", "1", "1"});
  EXPECT_TRUE(desk.Result().startsWith("Error")) << desk.Result().toStdString();
  EXPECT_THAT(Results(), ElementsAre());
  Press(Key::Cubic, {"1", "-3", "3", "-1"});
  EXPECT_THAT(Results(), ElementsAre("1 Raíz Real: x0", "x0 = 1"));
}

TEST_F(SolverKeys, OneEntryOfSeveralStepsAtATime) {
  Press(Key::Quadratic, {"1", "-3"});
  // While the quadratic waits for c, the other keys must neither take the 7 nor touch the
  // operands. The display goes back to 0 all the same.
  for (Key other : {Key::Cubic, Key::TwoPoints, Key::IntegerDivision, Key::Factorise}) Press(other, {"7"});
  EXPECT_THAT(Operands(), ElementsAre("ax² + bx + c = 0", "a = 1", "b = -3"));
  EXPECT_EQ(desk.Display(), "0");
  Press(Key::Quadratic, {"2"});
  EXPECT_THAT(Results(), ElementsAre("2 Raíces Reales: x0, x1", "x0 = 2", "x1 = 1"));

  Press(Key::Quadratic, {"1"});
  // Clearing the lists also drops the pending quadratic. Otherwise the cubic key would be ignored
  // as above.
  desk.Keys({Key::ClearAuxiliary});
  Press(Key::Cubic, {"1", "-3", "3", "-1"});
  EXPECT_THAT(Results(), ElementsAre("1 Raíz Real: x0", "x0 = 1"));
}

TEST_F(SolverKeysInFrench, EquationsListEveryRootAtEveryScale) {
  // The kind of roots heads the list, and the roots follow it.
  const auto roots = [&](const char* kind) {
    EXPECT_TRUE(Results().value(0).startsWith(kind)) << Results().value(0).toStdString();
    return Results().mid(Results().size() - 3);
  };
  // The root is -103446.450638485346…: its 15-digit text ends in 5, but the 8th decimal rounds up.
  Press(Key::Cubic, {"0,0044585", "461,216", "-0,01774", "2,1102"});
  EXPECT_THAT(roots("1 Racine réelle"), ElementsAre("x0 = -103446,45063849", "x1 = 0,00001925", "x2 = 0,06764094"));
  EXPECT_TRUE(Results().value(1).startsWith("2 Racines complexes"));
  // A pair 22 orders below the real root.
  Press(Key::Cubic, {"86,6735930477519", "8,69888495689872E17", "1865879802309,64", "1000561,40929704"});
  // The imaginary part, near 4E-12, shows as 0 in the list, but the heading must still announce a
  // complex pair. The history holds its digits.
  EXPECT_THAT(roots("1 Racine réelle"), ElementsAre("x0 = -1,00363728455404E+16", "x1 = -0,00000107", "x2 = 0"));
  EXPECT_TRUE(Results().value(1).startsWith("2 Racines complexes"));
  EXPECT_THAT(desk.History(), IsSupersetOf({"-1,07248216958536E-06", "3,97811795612385E-12"}));
  // Coefficients 400 orders apart, and roots ±1E-50.
  Press(Key::Quadratic, {"1E200", "1E-200", "-1E100"});
  EXPECT_THAT(Results().mid(1), ElementsAre("x0 = 0", "x1 = 0"));
  EXPECT_TRUE(Results().value(0).startsWith("2 Racines réelles"));
  EXPECT_THAT(desk.History(), IsSupersetOf({"1E-50", "-1E-50"}));
}

TEST_F(SolverKeysWithComma, TwoPointsGiveDistanceAndLine) {
  // The points arrive as x0, y0, x1, y1. The distance is √(9 + 16) = 5 and the slope 4 / 3. The
  // list shows the slope with eight decimals, the history with 15 digits.
  Press(Key::TwoPoints, {"0", "0", "3", "4"});
  EXPECT_THAT(Operands(), ElementsAre("d [(x0,y0), (x1,y1)],  y=ax+b", "x0 = 0", "y0 = 0", "x1 = 3", "y1 = 4"));
  EXPECT_THAT(Results(),
              ElementsAre("Distancia entre puntos:", "|d| = 5", "Ecuación Recta y=ax+b", "a = 1,33333333", "b = 0"));
  EXPECT_THAT(desk.History(), IsSupersetOf({"d, y(x):  |d|", "5", "d, y(x):  a", "1,33333333333333"}));
  EXPECT_EQ(desk.Display(), "0");

  // 2 and 2,0 are compared as numbers, not as text. Equal x values mean a vertical line, which has
  // no slope to divide for, so the line is given as x = 2. When y is equal too there is no line at
  // all, and no distance is listed.
  Press(Key::TwoPoints, {"2", "1", "2,0", "5"});
  EXPECT_THAT(Results(), ElementsAre("Distancia entre puntos:", "|d| = 4", "Ecuación Recta y=ax+b",
                                     "Es un caso especial:", "recta perpend. al eje X", "Su ecuación es:", "x = 2"));
  Press(Key::TwoPoints, {"2", "1", "2,0", "1"});
  EXPECT_THAT(Results(), ElementsAre("Cálculo imposible:", "Ambos puntos son Iguales."));
}

// The vertices are pairs of X and Y values at the same index, so the lists must be filled and of
// equal length: no data, or four X values against three Y values, gives the same error. The four
// corners of the unit square give 1, and two complete pairs are too few for a polygon.
TEST_F(SolverKeys, PolygonAreaReadsTheStatisticsPairs) {
  desk.Keys({Key::PolygonArea});
  EXPECT_EQ(desk.Result(), desk.ErrorText(ErrorCode::StatisticsMissing));
  statistics.Assign(statistics::Side::X, {0, 1, 1, 0});
  statistics.Assign(statistics::Side::Y, {0, 0, 1, 1});
  desk.Keys({Key::PolygonArea});
  EXPECT_EQ(desk.Result(), "1");
  statistics.Assign(statistics::Side::Y, {0, 0, 1});
  desk.Keys({Key::PolygonArea});
  EXPECT_EQ(desk.Result(), desk.ErrorText(ErrorCode::StatisticsMissing));
  statistics.Assign(statistics::Side::X, {0, 1});
  statistics.Assign(statistics::Side::Y, {0, 1});
  desk.Keys({Key::PolygonArea});
  EXPECT_EQ(desk.Result(), desk.ErrorText(ErrorCode::TooFewVertices));
}

TEST_F(SolverKeys, TartagliaShowsALineOfTheTriangle) {
  desk.Enter("4");
  desk.Keys({Key::Tartaglia});
  ASSERT_EQ(desk.Boxes.size(), 1);
  EXPECT_EQ(desk.Boxes.back().Title, "Triángulo de Tartaglia  -  Binomio de Newton");
  EXPECT_EQ(desk.Boxes.back().Text,
            "Coeficientes del Binomio de Newton\n\n(a+b)^n         n = 4\n\n"
            "(Línea 5 del Triángulo de Tartaglia)\n\n\n 1,   4,   6,   4,   1");
  EXPECT_EQ(desk.Display(), "4");
  desk.Enter("0");
  desk.Keys({Key::Tartaglia});
  EXPECT_TRUE(desk.Boxes.back().Text.endsWith("(Línea 1 del Triángulo de Tartaglia)\n\n\n 1"));
  // C(50,25) is the largest coefficient of the last line accepted, and it must appear with all its
  // digits rather than an exponent.
  desk.Enter("50");
  desk.Keys({Key::Tartaglia});
  EXPECT_TRUE(desk.Boxes.back().Text.contains(",   126410606437752,   "));
}

TEST_F(SolverKeys, KeysShowTheirHelpInWhatsThisMode) {
  const std::pair<Key, int> kTopics[] = {{Key::Nif, calculator::Topic::kNif},
                                         {Key::Factorise, calculator::Topic::kFactorise},
                                         {Key::Cubic, calculator::Topic::kCubic},
                                         {Key::Resistors, calculator::Topic::kResistors}};
  for (const auto& [key, topic] : kTopics) {
    // The mode is started afresh for each key. The key must then show its topic without running,
    // so the 12 stays on the display.
    desk.Shell.Help.BeginWhatsThisMode();
    desk.Enter("12");
    desk.Keys({key});
    EXPECT_EQ(desk.Shell.Help.LastTopic(), topic);
    EXPECT_TRUE(desk.ManualHasTopic(topic)) << topic;
    EXPECT_EQ(desk.Display(), "12");
  }
}

}  // namespace
}  // namespace velquo::scientific

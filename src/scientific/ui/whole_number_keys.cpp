// The keys of whole numbers and of counting.

#include <cmath>

#include "platform/core/checked_math.h"
#include "scientific/core/combinatorics.h"
#include "scientific/core/number_theory.h"
#include "scientific/ui/solvers_plug_in.h"
#include "texts/calculator.h"
#include "texts/number_theory.h"

namespace velquo::scientific {
namespace {

using calculator::Key;
using calculator::PanelId;

// Held in panels.EntryStep between the two presses of a division, so that MayStart can tell the
// second press from a key that would cut in.
constexpr int kDivisionStep = 4;
constexpr int kFactorisationStep = 5;

// Throws instead of warning, so it is called inside Calculate or Attempt. The bound applies to
// both signs.
void RefuseLargeNumber(double value) {
  if (std::abs(value) >= kLargestExactWhole) throw MathWarning{ErrorCode::OutOfRange};
}

// The two whole numbers typed as one on the display.
struct Pair {
  double First;
  double Second;
};

// Whole numbers below 2^53 with all their digits.
QString WholeText(double value, const NumberFormat& numbers) {
  // Infinity equals its own truncation, so the size test has to stand beside the first one;
  // together they also keep the cast to 64 bits defined. NaN fails the first test and goes to the
  // number format.
  if (value == std::trunc(value) && std::abs(value) < kLargestExactWhole) {
    return QString::number(static_cast<std::int64_t>(value));
  }
  return numbers.Text(value);
}

// The sign stays with the whole part, so -12.18 gives a first number of -12. The typed text goes
// along with the value because 12.5 and 12.50 are the same double.
Pair ReadPair(const calculator::Engine& engine) {
  const double value = engine.DisplayValue();
  return {std::trunc(value), GetDigitsAfterPoint(engine.Display(), value)};
}

}  // namespace

void SolversPlugIn::BindWholeNumberKeys() {
  calculator::Keypad& keys = calculator_.Keys;
  keys.Bind(Key::Nif, [this] { ComputeNifLetter(); });
  keys.Bind(Key::Gcd, [this] { ComputeGcdAndLcm(); });
  keys.Bind(Key::IrreducibleFraction, [this] { ReduceFraction(); });
  keys.Bind(Key::IntegerDivision, [this] { ComputeQuotientAndRemainder(); });
  keys.Bind(Key::Factorise, [this] { FactoriseNumber(); });
}

void SolversPlugIn::BindCountingKeys() {
  calculator::Keypad& keys = calculator_.Keys;
  // The handler copies the key, as the loop variable is gone by the time of a press.
  for (Key key : {Key::Variations, Key::VariationsRepeated, Key::Combinations, Key::CombinationsRepeated}) {
    keys.Bind(key, [this, key] { ComputeVariationsAndCombinations(key); });
  }
  keys.Bind(Key::Tartaglia, [this] { ShowTartagliaLine(); });
}

// An unreadable display, a number beyond 32 bits and a number without a letter all leave the
// letter empty, so one warning serves the three cases.
void SolversPlugIn::ComputeNifLetter() {
  calculator::Engine& engine = calculator_.Engine;
  engine.Calculate(calculator_.Keys.Face(Key::Nif), [&] {
    std::optional<QChar> letter;
    if (const std::optional<double> value = engine.UserLocale().Numbers.Parse(engine.Display())) {
      try {
        letter = NifLetter(ToInt32(*value));
      } catch (const MathError&) {
        // Beyond 32 bits: no identity number.
      }
    }
    // Thrown outside the try block, where the catch above cannot take it.
    if (!letter) throw MathWarning{ErrorCode::InvalidEntry};
    const QString line = engine.Display() + ' ' + *letter + " (NIF)";
    engine.SetResult(line);
    engine.AppendHistoryLine(line);
  });
}

// Works on two numbers typed around the decimal separator: 12.18 gives a divisor of 6 and a
// multiple of 18 * 12 / 6 = 36.
void SolversPlugIn::ComputeGcdAndLcm() {
  calculator::Engine& engine = calculator_.Engine;
  engine.Calculate(calculator_.Keys.Face(Key::Gcd), [&] {
    const auto [a, b] = ReadPair(engine);
    // With an exponent the whole part is no longer what was typed: 1.5E3 has the value 1500, not a
    // first number of 1.
    if (engine.Display().contains(u'E')) throw MathWarning{ErrorCode::ExponentNotAllowed};
    if (a <= 0 || b <= 0) throw MathWarning{ErrorCode::NegativeOrZero};
    const std::int32_t gcd = GreatestCommonDivisor(a, b);
    // The product is formed in doubles, so it cannot overflow an integer before the division. Both
    // results exist before the first history line is written, so a failure here leaves no half
    // record.
    const QString lcm = Shown(Checked(b * a / gcd));
    engine.AppendHistoryLine(QString::number(gcd) + " (M.C.D)");
    engine.AppendHistoryLine(lcm + " (m.c.m)");
    const QString pair = engine.Display();
    engine.SetResult("M.C.D. (" + pair + ") = " + QString::number(gcd) + "\nm.c.m. (" + pair + ") = " + lcm);
  });
}

// Reads the display as numerator and denominator: 12.18 becomes (12 / 18) = (2 / 3).
void SolversPlugIn::ReduceFraction() {
  calculator::Engine& engine = calculator_.Engine;
  engine.Calculate(Text(Txt::NumIrreducibleFraction), [&] {
    // Without a separator no denominator was typed. The test uses the separator of the user's
    // locale, not a fixed point.
    if (!engine.Display().contains(engine.UserLocale().Numbers.DecimalSeparator())) {
      throw MathWarning{ErrorCode::InvalidEntry};
    }
    if (engine.Display().contains(u'E')) throw MathWarning{ErrorCode::ExponentNotAllowed};
    const auto [a, b] = ReadPair(engine);
    if (a <= 0 || b <= 0) throw MathWarning{ErrorCode::NegativeOrZero};
    const std::int32_t gcd = GreatestCommonDivisor(a, b);
    // The divisions are exact, since the divisor goes into both numbers. They are done on integers
    // because QString::number writes a double with six significant digits, which would turn
    // 1234567 into 1.23457e+06.
    const QString line = "(" + Shown(a) + " / " + Shown(b) + ") = (" + QString::number(ToInt32(a) / gcd) + " / " +
                         QString::number(ToInt32(b) / gcd) + ")";
    engine.SetResult(line);
    engine.AppendHistoryLine(line);
  });
}

// Runs once for each operand: the first press stores x and leaves EntryStep set, the second stores
// y and divides. With 17 and then 5 the panel lists quotient 3 and remainder 2.
void SolversPlugIn::ComputeQuotientAndRemainder() {
  calculator::Engine& engine = calculator_.Engine;
  calculator::Panels& panels = calculator_.Panels;
  const std::optional<double> value = engine.UserLocale().Numbers.Parse(engine.Display());
  // An empty optional does not equal 0.0, so an unreadable display goes on to its own message
  // below. A zero ends the press with nothing changed: a division that waits for y keeps waiting,
  // and y is never 0 when it is used.
  if (value == 0.0) return;
  panels.ShowAuxiliaryPanel(PanelId::Auxiliary);
  if (!MayStart(kDivisionStep)) return;
  // Neither EntryStep nor operands_ is touched here, so a refused y does not discard x.
  if (!value) {
    engine.CalcError1(engine.RefusalOf(engine.Display()));
    return EndPress();
  }
  const QString title = Text(Txt::NumDivision) + "    X / Y";
  const QString prefix = calculator_.Window.WithColon(Txt::NumDivisionPrefix) + "  ";
  // A new division starts with clean lists. operands_ is shared with the other keys of several
  // steps, and its being empty is what marks the first press below.
  if (panels.EntryStep == 0) {
    panels.Operands.Clear();
    panels.Results.Clear();
    panels.Operands.Add(title);
    panels.Results.Add(title);
    operands_.clear();
  }
  // Numbers from 2^53 up are not whole numbers to a double.
  if (std::abs(*value) >= kLargestExactWhole) {
    // Warned rather than thrown, because this part runs outside Attempt.
    engine.Warn(ErrorCode::OutOfRange);
    return EndPress();
  }
  // Has to run before EndPress, as it takes the operand from the display as typed.
  const auto take = [&](const char* name) {
    operands_.push_back({engine.Display(), *value});
    engine.LogOperation(prefix + name + "   (^)");
    panels.Operands.Add(QString(name) + " = " + engine.Display());
  };
  if (operands_.empty()) {
    panels.Operands.Add(" ");
    take("x");
    panels.EntryStep = kDivisionStep;
    return EndPress();
  }
  take("y");

  // A quotient that is no number ends the division, with nothing listed.
  engine.Attempt([&] {
    // Divides before anything is logged or listed, so that a throw leaves the results list as it
    // was.
    const WholeDivision division = DivideWhole(operands_[0].Value, operands_[1].Value);
    engine.LogOperation(prefix + Text(Txt::NumQuotient));
    engine.SetDisplay(Shown(division.Quotient));
    panels.Results.Add(" ");
    panels.Results.Add(Text(Txt::NumQuotient) + " = " + WholeText(division.Quotient, engine.UserLocale().Numbers));
    engine.LogOperation(prefix + Text(Txt::NumRemainder));
    engine.SetDisplay(Shown(division.Remainder));
    panels.Results.Add(Text(Txt::NumRemainder) + " = " + Listed(division.Remainder));
  });
  // Placed after Attempt so that a failed division is closed too, and the next press begins with a
  // new x.
  panels.EntryStep = 0;
  operands_.clear();
  EndPress();
}

void SolversPlugIn::FactoriseNumber() {
  calculator::Engine& engine = calculator_.Engine;
  calculator::Panels& panels = calculator_.Panels;
  // Logged ahead of every check, so a refused press is in the log as well.
  engine.LogOperation(Text(Txt::CalcFactoriseTip) + "(^)");
  panels.ShowAuxiliaryPanel(PanelId::Auxiliary);
  if (!MayStart(kFactorisationStep)) return;
  engine.Attempt([&] {
    const double value = engine.DisplayValue();
    // Leaves only the lambda: the lines after Attempt still end the press. Zero and fractions are
    // passed over without a message.
    if (value == 0 || HasFraction(value)) return;
    // Comes before the lists are cleared, so the previous factorisation stays in view when the
    // number is refused.
    RefuseLargeNumber(value);
    if (panels.EntryStep == 0) {
      panels.Operands.Clear();
      panels.Results.Clear();
      panels.Operands.Add(calculator_.Window.WithColon(Txt::NumFactorisationOf));
    }
    // The sign is dropped first, since casting a negative double to an unsigned type is undefined:
    // -12 is listed and factorised as 12.
    const auto number = static_cast<std::uint64_t>(std::abs(value));
    panels.Operands.Add(" ");
    panels.Operands.Add(QString::number(number));
    std::vector<std::uint64_t> factors = PrimeFactors(number);
    // 1 is listed as its own factor.
    if (factors.empty()) factors.push_back(1);
    for (std::size_t k = 0; k < factors.size(); ++k) {
      panels.Results.Add(QString::number(k + 1) + ")  " + QString::number(factors[k]));
    }
  });
  panels.EntryStep = 0;
  EndPress();
}

// Reads m before the separator and n after it: 5.2 gives 20 variations or 10 combinations, and 25
// variations with repetition.
void SolversPlugIn::ComputeVariationsAndCombinations(Key key) {
  calculator::Engine& engine = calculator_.Engine;
  engine.Calculate(calculator_.Keys.Face(key), [&] {
    if (!engine.Display().contains(engine.UserLocale().Numbers.DecimalSeparator())) {
      throw MathWarning{ErrorCode::TwoNumbersExpected};
    }
    if (engine.Display().contains(u'E')) throw MathWarning{ErrorCode::ExponentNotAllowed};
    auto [m, n] = ReadPair(engine);
    // Combinations with repetition of m things are plain combinations of m + n - 1: 3.2 becomes 4
    // over 2, which is 6. The change precedes the comparison of n with m, so n may exceed the m
    // that was typed.
    if (key == Key::CombinationsRepeated) m += n - 1;
    // Tests the whole display, as m may already have been changed above.
    if (engine.DisplayValue() <= 0) throw MathWarning{ErrorCode::MNotPositive};
    if (n > m && key != Key::VariationsRepeated) throw MathWarning{ErrorCode::NGreaterThanM};
    if (n == 0) return engine.ShowText("1");
    // The power is taken on doubles, so it needs neither the limit on m nor the casts below.
    if (key == Key::VariationsRepeated) return engine.ShowValue(Power(m, n));
    // At this point n is no greater than m, so the one limit keeps both casts in range.
    RefuseLargeNumber(m);
    const auto whole = [](double x) { return static_cast<std::int64_t>(x); };
    engine.ShowValue(key == Key::Variations ? ComputeVariations(whole(m), whole(n))
                                            : ComputeCombinations(whole(m), whole(n)));
  });
}

void SolversPlugIn::ShowTartagliaLine() {
  calculator::Engine& engine = calculator_.Engine;
  engine.Calculate("Tartaglia   (^)", [&] {
    const double n = engine.DisplayValue();
    if (HasFraction(n)) throw MathWarning{ErrorCode::DecimalNumber};
    if (n < 0) throw MathWarning{ErrorCode::NegativeNumber};
    // With the two checks above, this makes the cast to int exact and keeps the line within the
    // supported size.
    if (n > kLargestTartagliaLine) throw MathWarning{ErrorCode::OutOfRange};
    QStringList coefficients;
    for (std::uint64_t coefficient : TartagliaLine(static_cast<int>(n))) {
      coefficients << ' ' + QString::number(coefficient);
    }
    const QString text = Text(Txt::NumBinomialCoefficients) + "\n\n(a+b)^n         n = " + engine.Display() + "\n\n(" +
                         Text(Txt::NumTriangleLine) + ' ' + QString::number(n + 1) + ' ' +
                         Text(Txt::NumOfTartagliasTriangle) + "\n\n\n" + coefficients.join(",  ");
    calculator_.Services.Boxes.ShowMessageBox({
        .Text = text,
        .Title = Text(Txt::CalcTartagliaTip),
        .Style = BoxStyle::Information,
        .Buttons = ButtonSet::Ok,
        .Icon = BoxIcon::Information,
        .MessageSoundId = Sound::Tick,
    });
  });
}

}  // namespace velquo::scientific

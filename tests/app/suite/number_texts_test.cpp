/*
 * Feeds NaN and both infinities to a table of the suite's number-writing routines and checks that
 * no text they return holds a digit. The table wraps routines of different signatures in one
 * function type, so that a single loop can run them; an exception of three known kinds counts as a
 * refusal too. Reports that mix such a figure with sound numbers cannot be judged by their digits,
 * so a second test looks for the out-of-range message, or for the absence of "inf" and "nan".
 */
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "banking/core/operation.h"
#include "calendar/core/calendar/day_texts.h"
#include "evaluator/core/plot_scale.h"
#include "geometry/core/pocket_calculator.h"
#include "matrices/core/reports.h"
#include "platform/core/checked_math.h"
#include "platform/core/exponent_text.h"
#include "platform/core/number_format.h"
#include "platform/expression/script_error.h"
#include "platform/expression/script_value.h"
#include "plot_analysis/core/integral_report.h"
#include "scientific/core/angles.h"
#include "scientific/core/functions.h"
#include "scientific/core/listed_numbers.h"
#include "scientific/core/resistor_codes.h"
#include "scientific/core/roman_numerals.h"
#include "shell/core/error_catalogue.h"
#include "statistics/chart/core/axis_scale.h"
#include "texts/errors.h"
#include "units_elements/core/units/converter.h"
#include "units_elements/core/units/tables/tables.h"

namespace velquo {
namespace {

constexpr double kNotFinite[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity()};
const Locale kFrench = {.TextLanguage = Language::French, .Numbers = NumberFormat(',')};

struct Formatter {
  const char* Name;
  std::function<QString(double)> Write;
};

// Every routine of the suite that writes a number. Each refuses what is not a number, by an exception or a message;
// none writes a digit for it.
std::vector<Formatter> Formatters() {
  // The lambdas capture this reference by reference, which binds them to kFrench.Numbers itself.
  // That object has static storage, so they stay valid after the function returns; a local copy
  // here would leave them dangling.
  const NumberFormat& numbers = kFrench.Numbers;
  return {
      {"general text", [&](double v) { return numbers.Text(v); }},
      {"single text", [&](double v) { return numbers.SingleText(v); }},
      {"pattern", [&](double v) { return numbers.Text(v, "#,##0.00"); }},
      {"exponent pattern", [&](double v) { return numbers.Text(v, "0.0000E+00"); }},
      {"exponent text", [&](double v) { return ExponentText(v, numbers); }},
      {"binary digits", [](double v) { return ConvertDecimalToBinary(v); }},
      {"script value", [&](double v) { return ScriptValue(v).ToText(numbers); }},
      {"plot number", [](double v) { return evaluator::FormatPlotNumber(v, 4, kFrench); }},
      {"tick label", [&](double v) { return statistics::TickLabel(v, 0.5, numbers); }},
      {"matrix solutions", [&](double v) { return matrices::SolutionsText(numbers, {v}); }},
      {"bank amount", [&](double v) { return banking::ResultNumberFormat{.Numbers = numbers}.Text(v); }},
      {"listed number", [&](double v) { return scientific::ListedNumber(v, numbers); }},
      {"scientific notation", [&](double v) { return scientific::ScientificNotationText(v, numbers); }},
      {"roman numeral", [](double v) { return scientific::ConvertToRomanNumeral(v); }},
      {"resistance", [&](double v) { return scientific::ResistanceText(v, numbers); }},
      {"sexagesimal", [&](double v) { return scientific::SexagesimalText(scientific::SplitSexagesimal(v), numbers); }},
      {"geometry calculator",
       [&](double v) {
         // This routine takes a formula, so the value has to arise inside it: NaN alone differs
         // from itself and gives 0/0, while 1E308*10 passes the largest double, about 1.8E308, on
         // the side of v's sign.
         return geometry::EvaluateExpression(v != v ? "0/0" : v > 0 ? "1E308*10" : "-1E308*10", numbers);
       }},
      {"unit conversion",
       [](double v) {
         units::Converter converter(kFrench, [] { return QString("0"); });
         converter.ChooseTable(units::kLength);
         converter.ToggleUnit(3);
         converter.ToggleUnit(14);
         // A lone sign, an entry with no figure, takes the place of NaN. 1E308 is still a finite
         // double, so an overflow has to arise in the conversion, and units other than 3 and 14
         // could keep the result in range.
         converter.SetEntry(v != v ? "-" : v > 0 ? "1E308" : "-1E308");
         converter.ConvertEntry();
         return converter.Result();
       }},
  };
}

bool HasDigit(const QString& text) {
  // isDigit takes the decimal digits of any script, not just 0 to 9. An empty text has none and so
  // passes.
  return std::ranges::any_of(text, [](QChar c) { return c.isDigit(); });
}

TEST(NumberTexts, NoneIsWrittenForWhatIsNotANumber) {
  for (const Formatter& formatter : Formatters()) {
    for (const double value : kNotFinite) {
      // The try stands inside both loops, so that one refusal does not skip the values still to
      // come. An exception of another type fails the test.
      try {
        const QString text = formatter.Write(value);
        EXPECT_FALSE(HasDigit(text)) << formatter.Name << " writes " << text.toStdString() << " for " << value;
      } catch (const MathError&) {
      } catch (const MathWarning&) {
      } catch (const ScriptError&) {
      }
    }
  }
}

// Texts that hold a number among others: where it stands, no digit.
TEST(NumberTexts, ReportsSayWhereAFigureIsBeyondTheRange) {
  for (const double value : kNotFinite) {
    const QString report = plot_analysis::IntegralReportText(
        kFrench, {.Integral = {.Midpoint = value, .Trapezoids = value, .Simpson = value}, .FirstX = 0, .LastX = 1});
    // One message for each of the three integration rules; the limits 0 and 1 are sound figures
    // and may keep their digits.
    EXPECT_EQ(report.count("I = " + kFrench.Text(Txt::ErrOutOfRange)), 3) << report.toStdString();
    try {
      const QString increment = calendar::IncrementText(kFrench, QDate(2026, 12, 29), value);
      EXPECT_FALSE(increment.contains("inf") || increment.contains("nan")) << increment.toStdString();
    } catch (const MathError&) {
    }
  }
}

}  // namespace
}  // namespace velquo

// Every pair of units of every table against the exact ratio of their factors, compared as shown.

#include <cmath>
#include <limits>
#include <random>
#include <span>
#include <string>

#include <gtest/gtest.h>

#include "support/oracle/shown_text.h"
#include "units_elements/core/units/converter.h"
#include "units_elements/core/units/unit_catalogue.h"

namespace velquo::units {
namespace {

using oracle::Exact;

// The converter writes with this format and the checks read with it, so both agree on the decimal
// comma.
const NumberFormat kComma(',');

// A double's smallest and largest normal magnitudes, with a margin where a result worked out in doubles may fall on
// either side.
constexpr double kMargin = 1e-12;
const Exact kSmallestNormal = Exact(std::numeric_limits<double>::min());
const Exact kLargest = Exact(std::numeric_limits<double>::max());

// Inside calls for a figure, Below and Above for "Error". OnAnEdge is left unchecked, since
// rounding in doubles may put such a result on either side.
enum class Range { Inside, Below, Above, OnAnEdge };

Range RangeOf(const Exact& value) {
  const Exact magnitude = abs(value);
  // Zero comes first because it is a valid result, yet smaller than the smallest normal number and
  // would otherwise count as Below.
  if (magnitude == 0) return Range::Inside;
  if (magnitude < kSmallestNormal * (1 - kMargin)) return Range::Below;
  if (magnitude > kLargest * (1 + kMargin)) return Range::Above;
  if (magnitude < kSmallestNormal * (1 + kMargin) || magnitude > kLargest * (1 - kMargin)) return Range::OnAnEdge;
  return Range::Inside;
}

// The digits and the power of ten of a value rounded to `significant` digits, halves away from zero: "59999700001-4".
std::string Rounded(const Exact& value, int significant) {
  // The 30 extra digits keep the rounding done by str away from the digit that decides here. The
  // text reads "d.ddd…e±xx": the first digit is at index 0 and the point at 1, so the wanted
  // digits end at index `significant` and the deciding one follows.
  std::string text = abs(value).str(significant + 30, std::ios_base::scientific);
  const std::size_t e = text.find('e');
  int exponent = std::stoi(text.substr(e + 1));
  std::string digits = text.substr(0, 1) + text.substr(2, significant - 1);
  if (text[significant + 1] >= '5') {
    int at = significant - 1;
    // A carry runs left through the nines. With 9.996 and three digits, "999" becomes "000", no
    // digit is left to raise, and so it turns into "100" with the exponent one higher.
    for (; at >= 0 && digits[at] == '9'; --at) digits[at] = '0';
    if (at < 0) {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    } else {
      ++digits[at];
    }
  }
  // The exponent follows the digits without a separator. That stays unambiguous because both sides
  // of a comparison have the same number of digits.
  return (value < 0 ? "-" : "") + digits + std::to_string(exponent);
}

// The exponent form "5,9999700001e-04" shows the value rounded once, to as many digits as it shows.
testing::AssertionResult ExponentShown(const QString& shown, const Exact& exact, double roundings) {
  // "Error" has no small "e" and fails here, as does a figure in the ordinary form with its
  // capital "E".
  const qsizetype e = shown.indexOf('e');
  if (e < 0) return testing::AssertionFailure() << "shows " << shown.toStdString();
  QString digits = shown.left(e);
  digits.remove(',').remove('-');
  // Brings the shown text into the form of Rounded: "5,9999700001e-04" loses its comma, and toInt
  // drops the zero of the exponent, which leaves "59999700001-4".
  const std::string read =
      (shown.startsWith('-') ? "-" : "") + digits.toStdString() + std::to_string(shown.mid(e + 1).toInt());
  const int significant = static_cast<int>(digits.size());
  const Exact reach = abs(exact) * roundings * oracle::kRoundoff;
  // The program's double may lie anywhere within `reach` of the exact value, and near a half that
  // can change the last digit. As long as this band is narrower than one step of the last digit
  // shown, its two ends cover whatever lies between.
  for (const Exact& near : {exact, exact - reach, exact + reach}) {
    if (Rounded(near, significant) == read) return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "shows " << shown.toStdString() << " for " << Rounded(exact, significant);
}

// The factors are doubles, so the exact ratio is that of the doubles; the program rounds the ratio, then the product,
// each by up to one unit of rounding.
constexpr double kRatioRoundings = 1;
constexpr double kRoundings = 2;

TEST(ConverterOracle, EveryPairShowsTheExactResultOrError) {
  // The fixed seed repeats the same entries from run to run, so a failing pair can be found again.
  constexpr std::uint64_t kSeed = 27005;
  std::mt19937_64 random(kSeed);
  const auto typed = [&] {
    const double mantissa = std::uniform_real_distribution<double>(1, 10)(random);
    const int exponent = std::uniform_int_distribution<int>(-300, 300)(random);
    return kComma.Text(mantissa * std::pow(10.0, exponent));
  };
  // A display of "0" is not taken as an entry, so the value set by SetEntry is the one converted.
  Converter converter({.Numbers = kComma}, [] { return QString("0"); });
  std::size_t pairs = 0;
  for (const UnitTable* table : CatalogueTables()) {
    converter.ChooseTable(*table);
    const int count = static_cast<int>(table->Units.size());
    for (int from = 0; from < count; ++from) {
      for (int to = 0; to < count; ++to) {
        if (from == to) continue;
        ++pairs;
        converter.ToggleUnit(from);
        converter.ToggleUnit(to);
        const Exact ratio = Exact(table->Units[from].Factor) / table->Units[to].Factor;
        const std::string pair = table->Units[from].Caption.toString().toStdString() + " in " +
                                 table->Units[to].Caption.toString().toStdString();
        for (const QString& entry : {QString("1E-300"), QString("1E-280"), QString("1"), typed(), typed()}) {
          // The exact product starts from the text as typed, after format and parsing, and not
          // from the number drawn. That way the rounding in kComma.Text does not count as an error
          // of the converter.
          const Exact exact = ratio * std::strtod(QString(entry).replace(',', '.').toStdString().c_str(), nullptr);
          converter.SetEntry(entry);
          converter.ConvertEntry();
          const Range range = RangeOf(exact);
          if (range == Range::OnAnEdge) continue;
          if (range != Range::Inside) {
            EXPECT_EQ(converter.Result(), "Error") << entry.toStdString() << " " << pair;
            continue;
          }
          EXPECT_TRUE(oracle::ShownWithin(converter.Result(), exact, kRoundings, kComma))
              << entry.toStdString() << " " << pair;
          // Multiplying by 1 adds no rounding, so the result is held to the single rounding of the
          // ratio.
          if (entry == "1") {
            converter.ShowExponents();
            EXPECT_TRUE(ExponentShown(converter.FactorText(), ratio, kRatioRoundings)) << pair;
            EXPECT_TRUE(ExponentShown(converter.Result(), exact, kRatioRoundings)) << pair;
          }
        }
        // The final unit is released first, because that empties the values; releasing the initial
        // one first would keep them for the next pair. Both must be released, as a third unit
        // would start a new pair by itself.
        converter.ToggleUnit(to);
        converter.ToggleUnit(from);
        converter.ClearHistory();
        // Stops at the first failing pair instead of reporting thousands; the count of pairs is
        // then skipped as well.
        if (HasFailure()) return;
      }
    }
  }
  // A table of n units has n × (n - 1) ordered pairs, so three units give six. This shows that the
  // loops left none out.
  std::size_t expected = 0;
  for (const UnitTable* table : CatalogueTables()) expected += table->Units.size() * (table->Units.size() - 1);
  EXPECT_EQ(pairs, expected);
}

// Finds the units by the start of their captions.
Converter Converting(const QString& from, const QString& to, const QString& entry) {
  Converter converter({.Numbers = kComma}, [] { return QString("0"); });
  // Takes the first table that has both units, since a start such as "¤" may fit captions in many
  // tables. Captions are not trimmed here, so a start must match from the very first character.
  for (const UnitTable* table : CatalogueTables()) {
    const auto find = [&](const QString& start) {
      for (int k = 0; k < std::ssize(table->Units); ++k) {
        if (table->Units[k].Caption.startsWith(start)) return k;
      }
      return -1;
    };
    if (find(from) < 0 || find(to) < 0) continue;
    converter.ChooseTable(*table);
    converter.ToggleUnit(find(from));
    converter.ToggleUnit(find(to));
    converter.SetEntry(entry);
    converter.ConvertEntry();
    return converter;
  }
  ADD_FAILURE() << "No table has " << from.toStdString() << " and " << to.toStdString();
  return converter;
}

// What the converter shows for a value between two units, found by the starts of their captions.
struct ShownCase {
  const char* From;
  const char* To;
  const char* Entry;
  const char* Result;
};

void ExpectShown(std::span<const ShownCase> cases) {
  for (const ShownCase& c : cases) {
    EXPECT_EQ(Converting(c.From, c.To, c.Entry).Result(), c.Result) << c.Entry << ' ' << c.From << " in " << c.To;
  }
}

TEST(ConverterOracle, ResultsBelowTheNormalRangeAreErrorsAndExpRoundsOnce) {
  // One electron-volt is about 1.5E-37 quads, so 1E-280 gives 1.5E-317. A double can still hold
  // that, but below about 2.2E-308 it loses digits, and the converter must refuse it. At 1E-250
  // the result is normal again, and a plain zero remains a valid result.
  const ShownCase kCases[] = {
      {"Electrón-voltio", "Quads", "1E-280", "Error"},
      {"Electrón-voltio", "Quads", "1E-300", "Error"},
      {"Milímetros/h²", "Kilómetros/s²", "1E-300", "Error"},
      {"Milímetros/h²", "Kilómetros/s²", "0", "0"},
      {"Electrón-voltio", "Quads", "1E-250", "1,51857044347116E-287"},
  };
  ExpectShown(kCases);

  // Rounding twice can end a digit higher: 1.2499996 becomes 1.250 and then 1.3, though rounded
  // once to two digits it is 1.2. The exponent form must therefore start from the value and not
  // from its shown text.
  Converter historical = Converting("Estadales", "Leguas", "1");
  historical.ShowExponents();
  EXPECT_EQ(historical.FactorText(), "5,9999700001e-04");
  EXPECT_EQ(historical.Result(), "5,9999700001e-04");
}

// Figures of the units' definitions, worked out by hand: 1 BTU = 1055.05585262 J, 1 inHg = 25.4 mm of 13.5951 g/cm³
// under 9.80665 m/s², 1 light year = 299792458 m/s for 365.25 days, 1 eV = 1.602176634E-19 J.
TEST(ConverterOracle, UnitsWithDefinitionsShowTheirFigures) {
  // The test of all pairs takes its ratios from the tables, so a wrong factor would pass there;
  // these figures are independent of them. For example, 12000 BTU/h is 12000 × 1055.05585262 /
  // 3600 = 3516.85284206667 W.
  const ShownCase kCases[] = {
      {"Calorías  {cal}", "¤ Julios", "1", "4,184"},
      {"Calorías  {cal}", "Calorías (Termoquímica)", "1", "1"},
      {"BTU/h", "¤ Watio", "12000", "3516,85284206667"},
      {"BTU/s", "Kilowatio", "1", "1,05505585262"},
      {"Atmósferas (normal)", "KiloPascales", "1", "101,325"},
      {"Bares", "Atmósferas (normal)", "1", "0,986923266716013"},
      {"Atmósferas (técnica)", "¤ Newtons/m²", "1", "98066,5"},
      {"Pulgadas de mercurio", "¤ Newtons/m²", "1", "3386,388640341"},
      {"Libras-f/pulgada²", "¤ Newtons/m²", "1", "6894,75729316836"},
      {"U. Astronómicas", "Kilómetros", "1", "149597870,7"},
      {"Año Luz", "Kilómetros", "4,2", "39735067984839,4"},
      {"Parsecs", "U. Astronómicas", "1", "206264,806247096"},
      {"¤ Julios", "Electrón-voltio", "1", "6,24150907446076E+18"},
      {"Carga elemental", "¤ Culombios", "1", "1,602176634E-19"},
      {"Statvóltios", "¤ Vóltios", "1", "299,792458"},
      {"Caballos de vapor (mecánico)", "¤ Watio", "1", "745,69987158227"},
      {"Caballos de vapor (métrico)", "¤ Watio", "1", "735,49875"},
      {"C.vapor-hora  (mecánico)", "Kilowatios-hora", "1", "0,74569987158227"},
      {"Galones Imperiales", "Decímetros³", "1", "4,54609"},
      {"Pintas, Pints (UK)", "Decímetros³", "1", "0,56826125"},
      {"Bushel (USA)", "Decímetros³", "1", "35,23907016688"},
      {"Esferas", "¤ Estereorad.", "1", "12,5663706143592"},
      {"¤ Watios Luminosos/m²", "Lumen/m² (Lux)", "1", "683"},
  };
  ExpectShown(kCases);
}

}  // namespace
}  // namespace velquo::units

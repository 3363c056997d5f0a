/*
 * Runs the converter through short scripts of clicks and typed texts and checks what it shows,
 * what it writes to its history and how the history is laid out in pages. After plays a script on
 * a new converter with a fixed calculator display and hands it back for inspection. The scripts
 * depend on order, since a unit clicked may become the initial or the final one or be released,
 * according to what was chosen before.
 */
#include "units_elements/core/units/converter.h"

#include <gmock/gmock.h>

#include "support/sheets/plain_text.h"
#include "units_elements/core/units/history_sheet.h"

namespace velquo::units {
namespace {

using testing::ElementsAre;

// `steps` are units to click, "Inv", "EXP", "Enter", or else a text to type.
Converter After(const QString& display, const QString& steps) {
  // Positions in the table a new converter starts with, as no script chooses another. Position 39
  // stands for a button without a unit.
  const QMap<QString, int> kUnits = {{"pc", 0}, {"km", 3}, {"hm", 4}, {"cm", 8}, {"fm", 14}, {"none", 39}};
  // The display is captured by value because the returned converter outlives this function's
  // parameters.
  Converter converter({.Numbers = NumberFormat(',')}, [display] { return display; });
  for (const QString& step : steps.split(' ')) {
    if (kUnits.contains(step)) {
      converter.ToggleUnit(kUnits[step]);
    } else if (step == "Inv") {
      converter.Invert();
    } else if (step == "EXP") {
      converter.ShowExponents();
    } else if (step == "Enter") {
      converter.ConvertEntry();
    } else {
      converter.SetEntry(step);
    }
  }
  return converter;
}

TEST(Converter, ShowsUnitsFactorEntryAndResult) {
  const struct {
    const char* Rule;
    const char* Display;
    const char* Steps;
    const char* Shown;
  } kCases[] = {
      {"the display is converted", "2,5", "7 km hm", "Kil|Hec|10|2,5|25"},
      {"a display of 1 is left alone", "1", "km hm", "Kil|Hec|10||"},
      {"so is one that is no number", "2E", "7 km hm", "Kil|Hec|10|7|70"},
      {"an empty button does nothing", "2", "km hm none", "Kil|Hec|10|2|20"},
      {"a lone unit is released", "0", "km km", "||||"},
      {"releasing the final unit empties the values", "2", "km hm hm", "Kil||||"},
      {"releasing the initial unit keeps them", "2", "km hm km", "Hec|||2|20"},
      {"a third unit starts afresh", "2", "km hm cm", "Cen||||"},
      {"a kept entry is converted for the new pair", "0", "km hm 5 Enter km cm", "Hec|Cen|10000|5|50000"},
      {"a kept entry that is no number has no result", "0", "km hm 5 Enter - km cm", "Hec|Cen|10000|-|"},
      {"Inv swaps the units", "0", "km hm 5 Inv", "Hec|Kil|0,1|5|0,5"},
      {"Inv prefers the display", "3", "km hm 5 Inv", "Hec|Kil|0,1|3|0,3"},
      {"one unit is not enough", "3", "km 5 EXP Enter Inv", "Kil|||5|"},
      {"EXP rewrites factor and result", "0", "km hm 150 EXP", "Kil|Hec|1,00e+01|150|1,50e+03"},
      {"EXP refuses what is no number", "5", "km hm e EXP", "Kil|Hec|Error|e|"},
      {"a typed value overflows", "0", "pc fm 1e300 Enter", "Par|Fer|3,08567758149137E+31|1e300|Error"},
      {"the display overflows", "1E+300", "pc fm", "Par|Fer|3,08567758149137E+31|1E+300|Error"},
  };
  for (const auto& row : kCases) {
    const Converter converter = After(row.Display, row.Steps);
    const QStringList shown = {converter.InitialUnit().left(3), converter.FinalUnit().left(3), converter.FactorText(),
                               converter.Entry(), converter.Result()};
    EXPECT_EQ(shown.join('|'), row.Shown) << row.Rule;
  }
}

TEST(Converter, WritesEachConversionToTheHistory) {
  const QString factor = "1 Kilómetros = 10 Hectómetros";
  const QString value = "2 Kilómetros = 20 Hectómetros";
  EXPECT_THAT(After("2", "km hm").ConversionHistory(), ElementsAre(factor, value, " "));
  EXPECT_THAT(After("0", "2 km hm Enter - Enter").ConversionHistory(), ElementsAre(factor, " ", value, factor, " "));
  // Leaves out the two lines of the first pair, hm to km, so that the list begins with the factor
  // after the swap.
  EXPECT_THAT(After("0", "hm km 2 Inv").ConversionHistory().sliced(2), ElementsAre(factor, " ", value, factor, " "));
  EXPECT_THAT(After("2", "km hm EXP").ConversionHistory().sliced(3),
              ElementsAre("1 Kilómetros = 1,00e+01 Hectómetros", "2 Kilómetros = 2,00e+01 Hectómetros", " "));
  EXPECT_THAT(After("2", "EXP km EXP").ConversionHistory(), ElementsAre());
  // The entry 1E+300 overflows in femtometres, and a conversion that ends in "Error" must leave no
  // line with its value.
  EXPECT_THAT(After("1E+300", "pc fm Enter EXP").ConversionHistory().filter("300"), ElementsAre());
}

TEST(HistorySheet, HeadsALaterPageAfterItsFirstLine) {
  const QString title = "**** REGISTROS ACTUALES ****";
  const QString banner = "Velquo Orbena - Conversor de Unidades Página ";
  EXPECT_THAT(PlainLines(HistorySheet({}, {})), ElementsAre(banner + "1", title));

  const QStringList pages = PlainText(HistorySheet({}, QStringList(100, "line"))).split('\f');
  ASSERT_EQ(pages.size(), 2);
  // The heading of the second page comes after one line of the history, not before it.
  // simplified() evens out the blanks, so only the order counts.
  EXPECT_TRUE(pages[1].simplified().startsWith("line " + banner + "2 " + title + " line"));
  // No line may be lost or printed twice at the page break.
  EXPECT_EQ(pages.join("").count("line"), 100);
}

}  // namespace
}  // namespace velquo::units

/*
 * Drives the converter window as a user would, with clicks, typed keys, shortcuts and menu entries
 * addressed by control name, and compares the texts it then shows. ConverterDesk takes the place
 * of the calculator: the window reads and clears the desk's Display through two links. Most tests
 * open the window, click a source unit and then a target unit, and type a value ended by Enter.
 * Unit positions and help topics are written out here, so reordering a table or renumbering the
 * manual means changing these tests too.
 */
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include <gmock/gmock.h>

#include "platform/help/help_book.h"
#include "platform/ui/button.h"
#include "support/desk/desk.h"
#include "support/sheets/plain_text.h"
#include "units_elements/core/units/unit_catalogue.h"
#include "units_elements/ui/units/unit_converter.h"

namespace velquo {
namespace {

using testing::Contains;
using testing::IsEmpty;

// The number in a button's name is the unit's place in the current table, counted from 0. In the
// lengths, which the window shows on opening, metres are 6 and feet 31.
constexpr char kMetres[] = "Command1(6)";
constexpr char kFeet[] = "Command1(31)";

// A desk with the converter open, and a bare window and a text for its calculator.
struct ConverterDesk : Desk {
  // The links capture this desk, so a test changes what the converter reads simply by assigning
  // Display. The decimal comma is the same for every language, which lets one expected figure
  // serve them all.
  explicit ConverterDesk(Language language = Language::Spanish) : Desk(language, ',') {
    Shell.Links.CalculatorDisplayText = [this] { return Display; };
    Shell.Links.ZeroCalculatorDisplay = [this] { Display = "0"; };
    Shell.Tools.Register(Tool::Calculator, [this] {
      return std::make_unique<Window>(Shell.Windows, WindowDesign{.Name = "calculator", .Size = {900, 900}});
    });
    RegisterUnitConverter(Shell);
  }

  // Feet are clicked first and so are the unit converted from; the other order would give the
  // inverse factor.
  WindowDriver OpenOnFeetToMetres() {
    WindowDriver window = Open(Tool::UnitConverter);
    window.Click(kFeet);
    window.Click(kMetres);
    return window;
  }

  QString Display = "0";
};

// The focus starts in the entry box and comes back to it after each conversion, so values can be typed one after
// another.
TEST(ConverterWindow, ConvertsATypedValue) {
  ConverterDesk desk;
  WindowDriver window = desk.Open(Tool::UnitConverter);
  const QLineEdit& entry = window.Find<QLineEdit>("Text2");
  EXPECT_TRUE(entry.hasFocus());
  window.Click(kFeet);
  window.Click(kMetres);
  EXPECT_TRUE(entry.hasFocus());
  EXPECT_EQ(window.Find<Button>(kFeet).Colours().Face, QColor(Qt::cyan));
  // The factor appears as soon as the pair is complete, before anything is typed.
  EXPECT_EQ(window.Text("Label3"), "0,3048");

  // The point is taken as the decimal comma and the letter is dropped, so 2,5 is converted: 2.5 ×
  // 0.3048 = 0.762.
  window.Type("2.x5\r");
  EXPECT_EQ(window.Text("Text4"), "0,762");
  EXPECT_TRUE(entry.hasFocus());
  window.Type("10\r");
  EXPECT_EQ(window.Text("Text4"), "3,048");
  // Swaps the pair and converts the same entry again: 10 / 0.3048 = 32.8083989501312.
  window.Click("Command4");
  EXPECT_EQ(window.Text("Text4"), "32,8083989501312");
  EXPECT_TRUE(entry.hasFocus());

  window.Click("Text4");
  EXPECT_TRUE(window.Find("Command9").hasFocus());
  window.Click("Text2");
  EXPECT_EQ(entry.selectedText(), "10");

  desk.Display = "7";
  window.Click("Command9");
  // Joining the three texts tests them at once: both boxes must be empty and the calculator back
  // at "0".
  EXPECT_EQ(window.Text("Text2") + window.Text("Text4") + desk.Display, "0");
}

// A value taken over from the calculator is selected like a typed one, whether a unit pair takes it, the pair is
// swapped or the window is come back to: the keys typed next replace it, and Enter converts them.
TEST(ConverterWindow, TypesOverTheValueItTookOver) {
  ConverterDesk desk;
  desk.Display = "37,5";
  WindowDriver window = desk.OpenOnFeetToMetres();
  const QLineEdit& entry = window.Find<QLineEdit>("Text2");
  // The selection is checked before typing, because keys replace the old value only while it is
  // selected. The joined text then shows both that the entry was replaced and what it converts to.
  const auto typeOver = [&](const char* taken, const char* typed) {
    EXPECT_EQ(entry.selectedText(), taken);
    window.Type(typed);
    return window.Text("Text2") + " = " + window.Text("Text4");
  };
  // The display is changed while the calculator is in front, so the value can be taken over only
  // when the window is activated again.
  const auto comeBackWith = [&](const char* display) {
    window.Click("Command7");
    desk.Display = display;
    window.Activate();
  };
  EXPECT_EQ(typeOver("37,5", "26.2\r"), "26,2 = 7,98576");
  comeBackWith("10");
  EXPECT_EQ(typeOver("10", "3\r"), "3 = 0,9144");
  comeBackWith("2,5");
  window.Click("Command4");
  EXPECT_EQ(typeOver("2,5", "1\r"), "1 = 3,28083989501312");
}

TEST(ConverterWindow, ConvertsTheDisplayOnReturnUnlessItWasMinimised) {
  ConverterDesk desk;
  WindowDriver window = desk.OpenOnFeetToMetres();
  const auto visitCalculator = [&](const QString& display) {
    window.Click("Command7");
    EXPECT_TRUE(desk.Shell.Tools.IsShown(Tool::Calculator));
    desk.Display = display;
  };

  visitCalculator("10");
  window.Activate();
  EXPECT_EQ(window.Text("Text4"), "3,048");
  EXPECT_TRUE(window.Find("Text2").hasFocus());

  // Taking over 100 would show 30,48. The result stays at 3,048 because the window comes back from
  // being minimised, while the next visit, without minimising, converts 1000.
  visitCalculator("100");
  window.Window().showMinimized();
  desk.Open(Tool::UnitConverter);
  EXPECT_EQ(window.Text("Text4"), "3,048");

  visitCalculator("1000");
  window.Activate();
  EXPECT_EQ(window.Text("Text4"), "304,8");
}

TEST(ConverterWindow, StoresTheFactorOnlyForTwoUnits) {
  ConverterDesk desk;
  Settings& settings = desk.Shell.Settings;
  // The 7 is a marker: it must survive an attempt to store with one unit chosen. The second round
  // adds the other unit to the first, and only then is the factor 100 written to slot 1 with its
  // label.
  settings.InterModuleMemory[1] = 7;
  WindowDriver window = desk.Open(Tool::UnitConverter);
  window.Choose("numeronda");
  for (const char* key : {"Command1(0)", "Command6", "Command3(1)"}) window.Click(key);
  EXPECT_EQ(settings.InterModuleMemory[1], 7);

  for (const char* key : {"Command1(1)", "Command6", "Command3(1)"}) window.Click(key);
  EXPECT_EQ(settings.InterModuleMemory[1], 100);
  EXPECT_EQ(settings.InterModuleMemoryLabel[1], "Factor de Conversión de cm-¹ (Kayser) a ¤ m-¹");
}

TEST(ConverterWindow, ShowsMovesPrintsAndClearsTheHistory) {
  ConverterDesk desk;
  WindowDriver window = desk.OpenOnFeetToMetres();
  EXPECT_FALSE(window.IsVisible("List1"));
  window.Press(Qt::Key_H, Qt::ControlModifier);
  auto& list = window.Find<QListWidget>("List1");
  EXPECT_TRUE(list.isVisible());

  const QPoint before = list.pos();
  // A right-button drag from (30, 20) to (40, 25) must move the list by the difference, (10, 5).
  QTest::mousePress(list.viewport(), Qt::RightButton, {}, {30, 20});
  QTest::mouseMove(list.viewport(), {40, 25});
  QTest::mouseRelease(list.viewport(), Qt::RightButton);
  EXPECT_EQ(list.pos() - before, QPoint(10, 5));
  EXPECT_EQ(list.currentRow(), 0);

  window.Press(Qt::Key_I, Qt::ControlModifier);
  EXPECT_THAT(PlainLines(desk.Printer.Printed.at(0)), Contains("1 Pies, Feet {ft} = 0,3048 ¤ Metros {m}"));
  desk.Printer.Outcome = PrintOutcome::Failed;
  window.Choose("hisimp");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::PrintFailed));

  window.Fill("Text2", "5");
  window.Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_THAT(window.Rows("List1"), IsEmpty());
}

TEST(ConverterWindow, HistoricalTablesBringTheirHelpAndProvinces) {
  ConverterDesk desk(Language::English);
  WindowDriver window = desk.OpenOnFeetToMetres();
  const std::pair<const char*, int> kTopics[] = {{"Longitud1", 2002},   {"Masa1", 2004},    {"Longitud2", 2005},
                                                 {"Superficie5", 2006}, {"Volumen2", 2007}, {"Masa2", 2008},
                                                 {"Superficie1", 2003}};
  // Each historical table must open its own topic, and the manual must really have that topic.
  for (const auto& [table, topic] : kTopics) {
    window.Choose(table);
    window.Click("Command5");
    EXPECT_EQ(desk.Shell.Help.LastTopic(), topic);
    EXPECT_TRUE(desk.ManualHasTopic(topic));
  }
  EXPECT_EQ(window.Find("Command1(33)").toolTip(), "Also Applied in: Cuenca");

  window.Choose("Longitud0");
  EXPECT_FALSE(window.IsVisible("Command5"));
  // Button 33 had a province note in the table before. Joining tooltip, caption and factor shows
  // that nothing of it remains after the change of table.
  EXPECT_EQ(window.Find("Command1(33)").toolTip() + window.Text("Command1(33)") + window.Text("Label3"), "");
  window.Choose("mnuhelptemas");
  EXPECT_EQ(desk.Shell.Help.LastTopic(), 2001);
  EXPECT_TRUE(desk.ManualHasTopic(2001));
}

// Units that have a definition show its figures, typed as a user types them.
TEST(ConverterWindow, ShowsTheFiguresOfDefinedUnits) {
  const struct {
    const char* Table;
    int From;
    int To;
    const char* Typed;
    const char* Shown;
  } kCases[] = {
      {"energia", 25, 1, "1", "4,184"},                  // cal in J
      {"energia", 1, 36, "1", "6,24150907446076E+18"},   // J in eV
      {"potencia", 23, 6, "12000", "3516,85284206667"},  // BTU/h in W
      {"potencia", 18, 6, "1", "745,69987158227"},       // hp in W
      {"presion", 8, 17, "1", "101,325"},                // atm in kPa
      {"presion", 10, 8, "1", "0,986923266716013"},      // bar in atm
      {"Longitud", 2, 3, "1", "149597870,7"},            // au in km
      {"Longitud", 1, 3, "4.2", "39735067984839,4"},     // light years in km
      {"Volumen", 21, 4, "1", "4,54609"},                // UK gallon in litres
      {"Volumen", 25, 4, "1", "0,56826125"},             // UK pint in litres
  };
  for (const Language language : {Language::Spanish, Language::French}) {
    ConverterDesk desk(language);
    WindowDriver window = desk.Open(Tool::UnitConverter);
    for (const auto& row : kCases) {
      // The table is chosen again for every row, even when it is the same one, and must then have
      // no units chosen, so that the next two clicks form the pair.
      window.Choose(row.Table);
      window.Click(QString("Command1(%1)").arg(row.From));
      window.Click(QString("Command1(%1)").arg(row.To));
      window.Type(QString(row.Typed) + '\r');
      EXPECT_EQ(window.Text("Text4"), row.Shown) << window.Text("Text2").toStdString() << ' '
                                                 << window.Text(QString("Command1(%1)").arg(row.From)).toStdString();
    }
  }
}

// The manual's first page counts the units and the tables, in both its languages.
TEST(ConverterWindow, TheManualCountsEveryUnitAndTable) {
  ConverterDesk desk;
  const std::vector<const units::UnitTable*> tables = units::CatalogueTables();
  // The counts come from the catalogue, so adding a unit or a table fails this test until the
  // manual's text is updated in both languages.
  std::size_t unitCount = 0;
  for (const units::UnitTable* table : tables) unitCount += table->Units.size();
  const QString units = QString::number(unitCount);
  const QString count = QString::number(tables.size());
  const HelpBook manual(desk.Shell.Session.AppFolder + "vuziza.div");
  for (const auto& [language, words] : {std::pair{Language::English, units + " units in " + count + " tables"},
                                        std::pair{Language::Spanish, units + " unidades en " + count + " tablas"}}) {
    const HelpPage* page = manual.PageOfTopic(2001, language);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Markdown.contains(words)) << "The manual's converter page must say " << words.toStdString();
  }
}

TEST(ConverterWindow, EveryTableFitsInEveryLanguage) {
  for (const Language language : kLanguages) {
    ConverterDesk desk(language);
    WindowDriver window = desk.Open(Tool::UnitConverter);
    QList<QAction*> entries = window.Find<QAction>("magnitud").menu()->actions();
    // The list works as a stack: submenu entries are added as they are met, so nested tables are
    // reached too. Each text reported as clipped begins with its control's name before a colon,
    // which is used to look up whether that control is enabled.
    while (!entries.isEmpty()) {
      QAction* entry = entries.takeLast();
      if (entry->menu()) entries += entry->menu()->actions();
      entry->trigger();
      const QStringList clipped = window.ClippedTexts();
      // Only the buttons that a table leaves unused are blank.
      for (const QString& text : clipped) EXPECT_FALSE(window.IsEnabled(text.section(':', 0, 0))) << text.toStdString();
    }
  }
}

}  // namespace
}  // namespace velquo

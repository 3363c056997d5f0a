/*
 * Drives the periodic table window through its named controls and compares the texts, tooltips,
 * colours, sheets, boxes and help topics that come back with expected ones. Each test sets up its
 * own Desk, OpenTable yields the window on it, and Work turns a line of steps into clicks, with
 * ButtonOf finding the button of a symbol. Changes to the database file come before OpenTable,
 * because the card is already filled in when the window opens.
 */
#include "units_elements/ui/elements/periodic_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/colour.h"
#include "platform/database/build_database.h"
#include "shell/ui/tool_window.h"
#include "support/desk/desk.h"
#include "support/sheets/plain_text.h"
#include "units_elements/core/elements/element_names.h"
#include "units_elements/core/elements/periodic_system.h"

namespace velquo::elements {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

// Registers the tool and then opens it, so a test calls this once for a Desk. A second opening
// goes through desk.Open alone, as in the activation test.
WindowDriver OpenTable(Desk& desk) {
  RegisterPeriodicTable(desk.Shell);
  return desk.Open(Tool::PeriodicTable);
}

QString ButtonOf(const QString& symbol) {
  // Walks the atomic numbers up from hydrogen, so "He" stops at 2 and gives "zeta(2)". A symbol
  // that no element has ends at the last element's button.
  int z = kHydrogen;
  while (z < kElementCount && ElementSymbol(z) != symbol) ++z;
  return ElementName("zeta", z);
}

// Symbols pick elements; "clear", "=" and numbers press the panel's keys.
void Work(WindowDriver& window, const QString& steps) {
  for (const QString& step : steps.split(' ', Qt::SkipEmptyParts)) {
    // The first character decides the kind of step. A number is pressed digit by digit, so "010"
    // clicks Command1(0), Command1(1) and Command1(0), leading zero included.
    if (step[0].isDigit()) {
      for (const QChar digit : step) window.Click(ElementName("Command1", digit.digitValue()));
    } else {
      window.Click(step == "clear" ? "Command112" : step == "=" ? "Command123" : ButtonOf(step));
    }
  }
}

// Hydrogen is sound. Helium has unknown keywords, lithium a bad energy, and beryllium a bad weight.
void InstallDamagedDatabase(Desk& desk) {
  const QString path = desk.Shell.Session.AppFolder + "vlqtp.dlj";
  // With the old file gone the table holds just these four records, which makes boron, number 5,
  // the missing one.
  QFile::remove(path);
  // Helium's "hexagonal" differs from hydrogen's "Hexagonal" in case alone and still has to count
  // as unknown. Its energy "--" passes as a missing figure, whereas lithium's "high" does not.
  BuildDatabase(path, "Tabla1",
                "z,simbolo,Peso atomico,ionización,sistema cristalino,caracter,calor especifico,calor fusion,"
                "calor vaporizacion,Conductividad termica,punto ebullicion,punto de fusion,valencias,densidad,"
                "volumen atómico,radio atomico,radio covalente,radio ionico,estructura electronica,"
                "electroneg pauling,electroneg af pauling,conductancia elec\n"
                "1,H,1,1,Hexagonal,Básico,1,1,1,1,,,,,,,,,,,,\n"
                "2,He,4,--,hexagonal,Ácido,1,1,1,1,,,,,,,,,,,,\n"
                "3,Li,7,high,--,--,1,1,1,1,,,,,,,,,,,,\n"
                "4,Be,light,1,--,--,1,1,1,1,,,,,,,,,,,,\n");
}

TEST(PeriodicTable, ShowsNumbersWithTheUsersDecimalSignFromTheStart) {
  for (const char sign : {'.', ','}) {
    Desk desk(Language::Catalan, sign);
    WindowDriver window = OpenTable(desk);
    EXPECT_EQ(window.Text("nombres"), "Hidrogen");
    EXPECT_EQ(window.Text("pesos"), QString("1") + sign + "008");
    EXPECT_EQ(window.Text("electronegs1"), QString("2") + sign + "20");
    EXPECT_EQ(window.Text("valencias"), "-1,(1)");
  }
}

TEST(PeriodicTable, EachElementStandsInItsPlaceAndColoursItsSymbol) {
  Desk desk;
  WindowDriver window = OpenTable(desk);
  // Places are left and top edges in twips. From lithium's row downwards the rows lie 360 apart: B
  // at 3210, Ga two rows lower at 3930, then Tc, La and Rg at 4290, 4650 and 5010. Ce and Lr
  // belong to the two detached rows at 5490 and 5850, so Hf stands right beside La, 360 further
  // on.
  const struct {
    const char* Symbol;
    QPoint Place;
    ColourNumber SymbolColour;
  } cases[] = {
      {"He", {6420, 2840}, 200},   {"Li", {300, 3210}, 0},      {"B", {4620, 3210}, 0},  {"Ga", {4620, 3930}, 16744576},
      {"Tc", {2460, 4290}, 50450}, {"La", {1020, 4650}, 0},     {"Ce", {1470, 5490}, 0}, {"Hf", {1380, 4650}, 0},
      {"Lr", {6150, 5850}, 50450}, {"Rg", {3900, 5010}, 50450},
  };
  for (const auto& [symbol, place, colour] : cases) {
    SCOPED_TRACE(symbol);
    Work(window, symbol);
    const TwipRect button = PlaceOf(&window.Find(ButtonOf(symbol)));
    EXPECT_EQ(QPoint(button.Left, button.Top), place);
    EXPECT_EQ(window.Text("simbolos"), symbol);
    EXPECT_EQ(ToColourNumber(window.Find("simbolos").palette().color(QPalette::WindowText)), colour);
  }
  EXPECT_EQ(window.Find("zeta(22)").toolTip(), "22, Titanio, Titanium, Titane, Titani");
}

TEST(PeriodicTable, SwitchesEnergyUnitAndScaleWithoutTouchingTheFormula) {
  Desk desk;
  WindowDriver window = OpenTable(desk);
  // With the panel open, picking H also enters it in the formula. "H 1 " must still stand there
  // after both switches.
  window.Choose("calculo");
  Work(window, "H");
  window.Choose("EnergyUnit(0)");
  window.Choose("paulingno");
  EXPECT_EQ(window.Text("energias1"), "1312");  // 313.5 kcal/mol, four digits
  EXPECT_EQ(window.Text("Label8"), "1ª E.  ionización (KJ/mol)");
  EXPECT_EQ(window.Text("Label3"), "Electronegat. (Desp. Pauling)");
  EXPECT_TRUE(window.IsVisible("energias1") && window.IsVisible("electronegs1") && window.IsChecked("EnergyUnit(0)"));
  EXPECT_FALSE(window.IsVisible("energias") || window.IsVisible("electronegs") || window.IsChecked("pauling"));
  EXPECT_EQ(window.Text("formula"), "H 1 ");

  Work(window, "Rg");
  // An unknown energy stays "--" in either unit; the conversion must not make a number of it.
  EXPECT_EQ(window.Text("energias1"), "--");
  window.Choose("EnergyUnit(1)");
  EXPECT_TRUE(window.IsVisible("condutes"));
  // The units of the thermal conductivity, with the degree and the second in their own symbols.
  EXPECT_EQ(window.Text("Label9"), "(cal/(cm²·cm·°C·s))");
  window.Choose("EnergyUnit(0)");
  EXPECT_EQ(window.Text("Label9"), "(J/(cm²·cm·°C·s))");
}

TEST(PeriodicTable, SwitchesTheGroupNumberingBackAndForth) {
  Desk desk;
  WindowDriver window = OpenTable(desk);
  // Gives "heading/tooltip" for groups 7 to 11, the stretch where one Roman number covers three
  // columns. Roman headings write VIII over group 9 alone and leave 8 and 10 blank, while with
  // Arabic ones all three name VIII in their tooltips.
  const auto headings = [&] {
    QStringList shown;
    for (int group = 7; group <= 11; ++group) {
      const QString name = ElementName("Label2", group);
      shown += window.Text(name) + '/' + window.Find(name).toolTip();
    }
    return shown.join(' ');
  };
  window.Click("Command3");
  EXPECT_EQ(headings(), "VIIB/7 /8 VIII/9 /10 IB/11");
  window.Click("Command3");
  EXPECT_EQ(headings(), "7/VIIB 8/VIII 9/VIII 10/VIII 11/IB");
}

TEST(PeriodicTable, AddsUpMolarMasses) {
  const QString thirty = "H He Li Be B C N O F Ne Na Mg Al Si P S Cl Ar K Ca Sc Ti V Cr Mn Fe Co Ni Cu Zn ";
  // "H 2 = O" weighs 2 × 1,008 + 15,999 = 18,015. A typed count replaces that of the element
  // picked last, while picking an element again adds one, so "O H O" has two O. Counts end at
  // 32767 and a formula at thirty elements. A cleared mass is "0", without the leading blank of a
  // calculated one.
  const struct {
    const char* Why;
    QString Steps;
    const char* Formula;
    const char* Mass;
  } cases[] = {
      {"a typed count", "H 2 = O", "H 2 O 1 ", " 18,015"},
      {"the order of first appearance", "O H O", "O 2 H 1 ", " 33,006"},
      {"the count goes to the element on the card", "H O H 3 =", "H 3 O 1 ", " 19,023"},
      {"no count takes the element out", "Fe =", "Fe 0 ", " 0"},
      {"keys do nothing before the first element", "5 = C 010 =", "C 10 ", " 120,11"},
      {"a mass number in parentheses", "Po", "Po 1 ", " 209"},
      {"too large a count is dropped", "H 32768 = 2 =", "H 2 ", " 2,016"},
      {"so is one beyond any number", "H " + QString(310, '9') + " =", "H 1 ", " 1,008"},
      {"a click does not pass the largest count", "H 32767 = H", "H 32767 ", " 33029,136"},
      {"a click on a full formula starts anew", thirty + "H", "H 1 ", " 1,008"},
      {"clearing", "H 2 clear", "", "0"},
  };
  Desk desk(Language::Spanish, ',');
  WindowDriver window = OpenTable(desk);
  for (const auto& [why, steps, formula, mass] : cases) {
    SCOPED_TRACE(why);
    // Gold stands on the card before the panel opens and must not turn up in the formula. From the
    // second case on, the check also shows that nothing is left of the case before.
    Work(window, "Au");
    window.Choose("calculo");
    EXPECT_EQ(window.Text("formula") + window.Text("masa") + window.Text("nn"), "");
    Work(window, steps);
    EXPECT_EQ(window.Text("formula"), formula);
    EXPECT_EQ(window.Text("masa"), mass);
    window.Click("Command124");
  }
  // A full formula still takes a count: the 4 goes to zinc, the thirtieth element.
  window.Choose("calculo");
  Work(window, thirty + "4 =");
  EXPECT_TRUE(window.Text("formula").endsWith("Cu 1 Zn 4 "));
}

TEST(PeriodicTable, PrintsTheCardInTheChosenUnitAndReportsAFailure) {
  Desk desk;
  WindowDriver window = OpenTable(desk);
  Work(window, "Cu");
  window.Choose("EnergyUnit(0)");
  window.Choose("elementoimpr");
  window.Click("Image4");
  ASSERT_EQ(desk.Printer.Printed.size(), 2U);
  EXPECT_THAT(PlainLines(desk.Printer.Printed[0]),
              IsSupersetOf({"Cobre", "Peso atómico: 63.546", "Estructura electrónica [Ar] 3d¹⁰ 4s¹",
                            "Electronegat. (Desp. Pauling): 1.90", "Sistema cristalino: Cúbico Centrado en las Caras",
                            "Calor de fusión (KJ/mol): 13.01"}));
  // The filter matches part of a line, so the figure is left open; what counts is the unit in the
  // label and that the line appears once.
  EXPECT_THAT(PlainLines(desk.Printer.Printed[0]).filter("Conductividad térmica (J/(cm²·cm·°C·s)): "), SizeIs(1));

  desk.Printer.Outcome = PrintOutcome::Cancelled;
  window.Choose("elementoimpr");
  EXPECT_THAT(desk.Boxes, IsEmpty());
  desk.Printer.Outcome = PrintOutcome::Failed;
  window.Choose("elementoimpr");
  window.Choose("tablaimpr");
  ASSERT_EQ(desk.Boxes.size(), 2U);
  EXPECT_EQ(desk.Boxes[0].Text, desk.ErrorText(ErrorCode::PrintFailed));
  EXPECT_EQ(desk.Boxes[0].Title, "Velquo  -  Tabla Periódica  -  Imprimir");
}

TEST(PeriodicTable, ShowsAnUnknownKeywordAsUnknown) {
  Desk desk;
  InstallDamagedDatabase(desk);
  WindowDriver window = OpenTable(desk);
  // Hydrogen is on the card from the start. Its known keyword gets its name, which shows that the
  // "--" below comes from helium's record and not from the lookup as a whole.
  EXPECT_EQ(window.Find("Image2").toolTip(), "Carácter ácido-básico: Básico");
  Work(window, "He");
  EXPECT_EQ(window.Text("caracteres") + window.Text("sistemas"), "----");
  for (const char* picture : {"Image2", "Image7"}) {
    EXPECT_EQ(window.Find<Picture>(picture).PictureName(), "elements/unknown");
  }
}

TEST(PeriodicTable, ClosesWithAnErrorOnABadOrMissingRecord) {
  for (const char* symbol : {"Li", "Be", "B"}) {
    SCOPED_TRACE(symbol);
    Desk desk;
    InstallDamagedDatabase(desk);
    WindowDriver window = OpenTable(desk);
    window.Choose("calculo");
    // The answer has to be ready before the click that raises the box. With it one sheet goes to
    // the printer and the window closes.
    desk.AnswerBox(1);
    Work(window, symbol);
    EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::ModuleLoadAborted));
    EXPECT_EQ(desk.Printer.Printed.size(), 1U);
    EXPECT_FALSE(window.IsOpen());
  }
}

TEST(PeriodicTable, OpensWithAnEmptyCardWithoutItsDatabase) {
  Desk desk;
  QFile::remove(desk.Shell.Session.AppFolder + "vlqtp.dlj");
  WindowDriver window = OpenTable(desk);
  // Of the three texts only the name is filled. With no element on the card the help topic is 7000
  // itself, whereas iron's is 7000 + 26. Picking an element needs a record, so that closes the
  // window.
  EXPECT_EQ(window.Text("nombres") + window.Text("numat") + window.Text("sistemas"), "Hidrógeno");
  window.Click("Command2");
  EXPECT_EQ(desk.Shell.Help.LastTopic(), 7000);
  Work(window, "H");
  EXPECT_FALSE(window.IsOpen());
}

TEST(PeriodicTable, EveryTopicHasItsEntryAndItsPage) {
  Desk desk;
  WindowDriver window = OpenTable(desk);
  const auto topicsOf = [&](const QString& menu) {
    std::vector<int> topics;
    // Goes down through submenus in menu order and reads the topic right after triggering each
    // entry. An entry that opened nothing would repeat the topic before it and so upset the
    // expected list. The std::function lets the lambda call itself.
    const std::function<void(QAction*)> visit = [&](QAction* entry) {
      if (entry->menu()) return void(std::ranges::for_each(entry->menu()->actions(), visit));
      entry->trigger();
      topics.push_back(desk.Shell.Help.LastTopic());
      EXPECT_TRUE(desk.ManualHasTopic(topics.back())) << topics.back();
    };
    visit(&window.Find<QAction>(menu));
    return topics;
  };
  EXPECT_EQ(topicsOf("ayuda12"), std::vector{3001});
  EXPECT_EQ(topicsOf("notas"), std::vector{3008});
  EXPECT_EQ(topicsOf("cuaderno"),
            (std::vector{7200, 7201, 7202, 7203, 7204, 7205, 7206, 7207, 7208, 7209, 7210, 7211, 7212, 7213, 7214}));
  EXPECT_EQ(topicsOf("tablas"), (std::vector{3010, 3004, 3003, 3002, 3011, 3005, 3006, 3014, 3015, 3016, 3017, 3018,
                                             3019, 3020, 3012, 3007, 3009, 3013}));
  for (int z = 0; z <= kElementCount; ++z) EXPECT_TRUE(desk.ManualHasTopic(7000 + z)) << z;

  Work(window, "Fe");
  window.Click("Command2", Qt::RightButton);
  EXPECT_EQ(desk.Shell.Help.LastTopic(), 7026);
}

TEST(PeriodicTable, IndicatorsFollowAtActivation) {
  Desk desk;
  WindowDriver window = OpenTable(desk);
  EXPECT_TRUE(window.IsVisible("Image1") && !window.IsVisible("Image8"));
  desk.Shell.Settings.SoundEnabled = false;
  desk.Shell.Session.AlarmArmedState = AlarmState::ShutdownArmed;
  // Opens the tool a second time, but the checks stay with the first driver: the window already
  // open has to pick up the changed settings.
  desk.Open(Tool::PeriodicTable);
  EXPECT_TRUE(!window.IsVisible("Image1") && window.IsVisible("Image8"));
}

TEST(PeriodicTable, NoTextIsClippedForAnyElementInAnyLanguage) {
  for (const Language language : kLanguages) {
    Desk desk(language, ',');
    WindowDriver window = OpenTable(desk);
    window.Choose("calculo");
    EXPECT_THAT(window.ClippedTexts(), IsEmpty());
    window.Choose("EnergyUnit(0)");
    window.Choose("paulingno");
    window.Click("Command3");
    // The panel is open, so each click also lengthens the formula. It is full at zinc and starts
    // anew with the next element, which puts the longest list of elements through the check too.
    for (int z = kHydrogen; z <= kElementCount; ++z) {
      window.Find<QAbstractButton>(ElementName("zeta", z)).click();
      ASSERT_THAT(window.ClippedTexts(), IsEmpty()) << z;
    }
  }
}

// The test screen is narrower than the table, as a small laptop or one at double size is.
TEST(PeriodicTable, OnANarrowScreenShowsEveryElementAndItsCard) {
  Desk desk(Language::French, ',');
  WindowDriver window = OpenTable(desk);
  const QRect room = window.Window().screen()->availableGeometry();
  // A precondition: unless the right edge of Command2 lies beyond the width of the screen, the
  // rest would prove nothing about narrow screens.
  ASSERT_GT(ToPixels(PlaceOf(&window.Find("Command2")).Left + PlaceOf(&window.Find("Command2")).Width), room.width());
  for (const bool maximised : {false, true}) {
    SCOPED_TRACE(maximised);
    if (maximised) window.Window().showMaximized();
    desk.Settle();
    EXPECT_TRUE(room.contains(window.Window().frameGeometry()));
    const QRect client = window.Window().rect();
    for (const char* name : {"zeta(1)", "zeta(2)", "zeta(103)", "Command2", "Image4", "Label1(24)", "condutes"}) {
      const QWidget& control = window.Find(name);
      // mapTo gives the corner in window coordinates whatever containers lie between, so a control
      // cut off at an edge fails as well as one wholly outside.
      EXPECT_TRUE(client.contains(QRect(control.mapTo(&window.Window(), QPoint()), control.size()))) << name;
    }
    window.Click("zeta(26)");
    EXPECT_EQ(window.Text("nombres"), "Fer");
    EXPECT_THAT(window.ClippedTexts(), IsEmpty());
  }
}

}  // namespace
}  // namespace velquo::elements

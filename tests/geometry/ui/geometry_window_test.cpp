/*
 * Drives the geometry window as a user would, by clicking, typing and choosing, and reads back
 * what its elements show. The fixture opens a window for each test in Spanish with a decimal
 * comma, and its helpers find elements by object name, arrays by name and index. Answers to
 * message boxes are queued with AnswerBox before the action that raises the box, and the boxes
 * raised are collected in Boxes. The tests that name no figure start from the first one in the
 * list, "Casquete Esférico".
 */
#include <set>

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSpinBox>

#include <gtest/gtest.h>

#include "geometry/core/figure_table.h"
#include "geometry/ui/geometry_tool.h"
#include "platform/help/help_book.h"
#include "platform/ui/label.h"
#include "platform/ui/placement.h"
#include "support/desk/desk.h"

namespace velquo::geometry {
namespace {

constexpr char kNext[] = "chameleonButton1(0)";
constexpr char kPrevious[] = "chameleonButton1(1)";
constexpr char kLast[] = "chameleonButton1(2)";
constexpr char kFirst[] = "chameleonButton1(3)";
constexpr char kCalculate[] = "chameleonButton2";
constexpr char kToMemories[] = "chameleonButton3";
constexpr char kToggle[] = "chameleonButton4";
constexpr char kClearAll[] = "chameleonButton5";
// Answers for AnswerBox: the first lets the calculation go on, the second breaks it off.
constexpr int kContinue = 0;
constexpr int kCancel = 1;

class GeometryWindow : public testing::Test, protected Desk {
 protected:
  GeometryWindow() : Desk(Language::Spanish, ',') {}

  // The tool has to be registered with the shell before it can be opened there.
  WindowDriver OpenWindow() {
    RegisterGeometry(Shell);
    return Open(Tool::Geometry);
  }
  void Show(const QString& figure) { window_.Select("Combo1", window_.Rows("Combo1").indexOf(figure)); }
  // Fills the parameter boxes from index 1 upwards and leaves those beyond the list as they were,
  // then calculates.
  void Calculate(const QStringList& parameters) {
    for (int index = 1; const QString& text : parameters) window_.Fill(ElementName("Text1", index++), text);
    window_.Click(kCalculate);
  }
  void SetDecimals(int decimals) { window_.Find<QSpinBox>("UpDown1").setValue(decimals); }
  // Setting the language alone is not enough for these tests: the tool is opened again, and
  // window_ is used on afterwards in the new language.
  void SpeakIn(Language language) {
    Shell.Session.UserLocale.TextLanguage = language;
    Shell.Tools.Open(Tool::Geometry);
  }

  // The texts of an array's visible elements, joined by bars.
  QString Shown(const QString& array) const {
    QStringList texts;
    // Arrays do not all start at the same index: the parameter boxes start at 1 and the result
    // boxes at 0. Indexes without an element are passed over. Hidden elements leave no gap, but
    // visible empty ones still count, so two empty result boxes read as "|".
    for (int index = 0; index <= kMostParameters; ++index) {
      const auto* element = window_.Window().findChild<QWidget*>(ElementName(array, index));
      if (element && element->isVisible()) texts << element->property("text").toString();
    }
    return texts.join('|');
  }
  QString Results() const { return Shown("Text2"); }
  // Results and formulas share the same place, so the child found at the centre of the last result
  // box tells which of them lies on top.
  QString FrontOfLastSlot() const {
    const QWidget& box = window_.Find("Text2(2)");
    return box.parentWidget()->childAt(box.geometry().center())->objectName();
  }

  // Initialised after the Desk base, whose shell OpenWindow needs.
  WindowDriver window_ = OpenWindow();
};

TEST_F(GeometryWindow, GoesThroughTheFiguresAndStopsAtBothEnds) {
  const std::tuple<const char*, const char*, const char*> kSteps[] = {
      {kPrevious, "1", "Casquete Esférico"},   {kNext, "2", "Cilindro"},
      {kLast, "54", "Zona Esférica"},          {kNext, "54", "Zona Esférica"},
      {kPrevious, "53", "Tronco de Pirámide"}, {kFirst, "1", "Casquete Esférico"},
  };
  // Gives the first step something to clear: moving must empty the results, even at the end of the
  // list, but keep the typed measures.
  Calculate({"5", "3"});
  for (const auto& [key, number, name] : kSteps) {
    window_.Click(key);
    EXPECT_EQ(window_.Text("Label5"), number);
    EXPECT_EQ(window_.Text("Label4"), name);
    EXPECT_EQ(window_.Text("Combo1"), name);
    EXPECT_EQ(window_.Text("Text2(2)"), "");
    EXPECT_EQ(window_.Text("Text1(1)"), "5");
  }
}

// The manual's first page counts the figures, in both its languages.
TEST_F(GeometryWindow, TheManualCountsEveryFigure) {
  const HelpBook manual(Shell.Session.AppFolder + "vuziza.div");
  const QString count = QString::number(FigureTable().size());
  for (const auto& [language, words] :
       {std::pair{Language::English, "plane figures"}, std::pair{Language::Spanish, "figuras planas"}}) {
    // The same topic that the window's own help button opens.
    const HelpPage* page = manual.PageOfTopic(1134, language);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Markdown.contains(count + ' ' + words))
        << page->Path.toStdString() << " must say \"" << count.toStdString() << ' ' << words << "\"";
  }
  EXPECT_EQ(window_.Rows("Combo1").size(), FigureTable().size());
}

TEST_F(GeometryWindow, ShowsAFiguresLettersCaptionsFormulasAndNotes) {
  // Columns are name, letters, captions, formulas and notes. A figure without some result shows
  // fewer captions, as "Icosaedro" does with two.
  const std::array<const char*, 5> kCases[] = {
      {"Cilindro", "r|h", "Area Lateral|Área Total|Volumen", " 2 π r h| 2 π r (r + h)| π r² h", ""},
      {"Icosaedro", "a", "Área|Volumen", " 5 a² Sqr(3)| (5/12) a³ (3 + Sqr(5))", ""},
      {"Elipse 2", "a|b", "Perímetro Aproximado 3|Perímetro Aproximado 4|Área",
       " π [½ (a + b) + Sqr(½ (a² + b²))]| 2 π Sqr[½ (a² +  b²)]| π  a  b", ""},
      {"Huso - Cuña Esférica", "r|nº", "Area Superficial|Volumen", " (1/90) π r² n| (1/270) π r³ n",
       "Notas\nnº expresado en grados sexagesimales"},
      {"Polígono Regular (n lados)", "n|a|b", "Perímetro|Área", " n b| ½ n a b",
       "Notas\nn = Número de lados de la Base\na = Apotema"},
      {"Polígono Irregular Pentagonal", "a|b|c|h1|h2|h3", "Área", " ½ (a h1 + b h2 + c h3)", ""},
  };
  for (const auto& [name, letters, captions, formulas, notes] : kCases) {
    Show(name);
    EXPECT_EQ(Shown("Label1"), letters);
    EXPECT_EQ(Shown("Label2"), captions);
    EXPECT_EQ(Shown("Picture3"), formulas);
    EXPECT_EQ(window_.Text("Label3"), notes);
  }
}

TEST_F(GeometryWindow, EachDrawingIsMarkedWithExactlyItsFiguresLetters) {
  for (const Figure& figure : FigureTable()) {
    // Relies on the window starting at the first figure and following the table's order: the click
    // that ends each pass brings up the drawing for the next.
    QFile drawing(":/pictures/" + window_.Find<Picture>("Picture1").PictureName() + ".svg");
    ASSERT_TRUE(drawing.open(QIODevice::ReadOnly)) << figure.Drawing;
    const QString svg = drawing.readAll();
    // A set, because a letter may be marked more than once in a drawing.
    std::set<QString> marked;
    for (const auto& mark : QRegularExpression("aria-label=\"(.+?)\"").globalMatch(svg))
      marked.insert(mark.captured(1));
    EXPECT_EQ(marked, std::set(figure.Parameters.begin(), figure.Parameters.end())) << figure.Drawing;
    window_.Click(kNext);
  }
}

TEST_F(GeometryWindow, FormulasStayInFrontUntilTheNextCalculation) {
  EXPECT_EQ(FrontOfLastSlot(), "Text2(2)");
  // The button names what it would bring to the front, so it reads "Resultados" while the formulas
  // are showing.
  window_.Click(kToggle);
  window_.Click(kNext);
  EXPECT_EQ(FrontOfLastSlot(), "Picture3(2)");
  EXPECT_EQ(window_.Text(kToggle), "Resultados");

  Calculate({"1", "1"});
  EXPECT_EQ(FrontOfLastSlot(), "Text2(2)");
  EXPECT_EQ(window_.Text(kToggle), "Fórmulas");
  EXPECT_EQ(Results(), "6,2832|12,5664|3,1416");
}

TEST_F(GeometryWindow, AsksAboutEachUndefinedParameter) {
  // The empty first box is answered with going on and becomes 0. The unreadable "1e" is then
  // cancelled, so it stays as typed and nothing is calculated.
  AnswerBox(kContinue);
  AnswerBox(kCancel);
  Calculate({"", "1e"});
  ASSERT_EQ(Boxes.size(), 2);
  EXPECT_EQ(Boxes[0].Title, "GeoZERN  -  Cálculo");
  EXPECT_EQ(Boxes[1].Text, "Parámetro No Definido: h");
  EXPECT_EQ(Shown("Text1"), "0|1e");
  EXPECT_EQ(Results(), "|");

  // No answer is queued this time and the calculation goes on, with "1e" counting as 0.
  window_.Click(kCalculate);
  EXPECT_EQ(Results(), "0|0");
}

TEST_F(GeometryWindow, AWarningCanBeOverruledOrHeeded) {
  Show("Polígono Regular (n lados)");
  // Both warnings, too few sides and a fraction, are passed over: 2.5·2 = 5 and ½·2.5·1·2 = 2.5.
  Calculate({"2,5", "1", "2"});
  EXPECT_EQ(Boxes.size(), 2);
  EXPECT_EQ(Results(), "5|2,5");

  // Cancelling at the first warning must keep the second from appearing, hence one more box and
  // not two.
  AnswerBox(kCancel);
  window_.Click(kCalculate);
  EXPECT_EQ(Boxes.size(), 3);
  EXPECT_EQ(Boxes.back().Title, "GeoZERN  -  Cálculos");
  EXPECT_EQ(LastBoxText(), "Error:  n < 3 ");
  EXPECT_EQ(Results(), "|");
}

TEST_F(GeometryWindow, MeasuresThatMakeNoFigureShowNoResults) {
  Show("Triángulo 2");
  Calculate({"3", "4", "5"});
  EXPECT_EQ(Results(), "12|6");
  Calculate({"1", "1", "3"});
  EXPECT_TRUE(LastBoxText().startsWith("Error:  Raíz cuadrada"));
  EXPECT_EQ(Results(), "|");
  // A change of decimals shows the results anew, and must not bring back the 12 and 6 of the
  // earlier triangle.
  SetDecimals(2);
  EXPECT_EQ(Results(), "|");
  window_.Click(kToMemories);
  EXPECT_EQ(LastBoxText(), "Error: No hay Resultados para copiar.");

  // Going on turns the missing side into 0, and 1, 2, 0 make no triangle.
  AnswerBox(kContinue);
  Calculate({"1", "2", ""});
  EXPECT_TRUE(LastBoxText().startsWith("Error:  Raíz cuadrada"));
  EXPECT_EQ(Results(), "|");
}

TEST_F(GeometryWindow, RoundsFromTheFullValueAndOnlyWhileTicked) {
  // 2π r h = 32441248.130250029… and π r² = 4499051745.358345985…: no half at the fifth decimal.
  Show("Cilindro");
  // At 15 digits the value reads 32441248,13025, a half that would round to the even ,1302. The
  // full value lies just above that half and gives ,1303.
  Calculate({"29845", "173"});
  EXPECT_TRUE(Results().startsWith("32441248,1303|")) << Results().toStdString();
  Show("Círculo");
  // Here 15 digits read 4499051745,35835 and would round to ,3584, while the full value lies below
  // the half and gives ,3583.
  Calculate({"37843"});
  EXPECT_TRUE(Results().endsWith("|4499051745,3583")) << Results().toStdString();

  Show("Rectángulo");
  // The area is exactly 0.125, a true half, which goes to the even 0,12. Three decimals then show
  // 0,125 again, which could not be regained from the rounded text.
  Calculate({"0,25", "0,5"});
  SetDecimals(2);
  EXPECT_EQ(Results(), "1,5|0,12");
  SetDecimals(3);
  EXPECT_EQ(window_.Text("Label9"), "3");
  EXPECT_EQ(Results(), "1,5|0,125");

  Show("Círculo");
  Calculate({"1"});
  // Unticking leaves the shown results at three decimals until the next calculation.
  window_.Click("Check1");
  EXPECT_EQ(window_.Text("Label9"), "OFF");
  EXPECT_FALSE(window_.IsEnabled("UpDown1"));
  EXPECT_EQ(Results(), "6,283|3,142");
  window_.Click(kCalculate);
  EXPECT_EQ(Results(), "6,28318530717959|3,14159265358979");
}

TEST_F(GeometryWindow, TakesOnlyTheKeysThatABoxIsFor) {
  // In the first row the point turns into the comma, and the letter x and the further separators
  // are dropped. The last two boxes only show answers, so typing leaves them empty.
  const std::array<const char*, 3> kCases[] = {
      {"Text1(1)", "-1.x5,.e2", "-1,5e2"},
      {"Text1(1)", ".5", ",5"},  // Over the selected text, whose separator does not count.
      {"Text2(1)", "7", ""},
      {"Text3(1)", "7", ""},
  };
  for (const auto& [box, typed, text] : kCases) {
    window_.Fill(box, typed);
    EXPECT_EQ(window_.Text(box), text);
  }
  window_.Find("Combo1").setFocus();
  // A letter typed in the list must not jump to a figure whose name starts with it.
  window_.Type("T");
  EXPECT_EQ(window_.Text("Label5"), "1");
}

TEST_F(GeometryWindow, CopiesTheShownResultsToTheirMemories) {
  // The sevens reveal which memories are written: the sphere has no value in its first slot, so
  // the first memory keeps its 7, as does the fourth, which has no slot.
  Shell.Settings.InterModuleMemory = {7, 7, 7, 7};
  Show("Esfera");
  Calculate({"1"});
  window_.Click(kToMemories);
  EXPECT_TRUE(Boxes.empty());
  EXPECT_EQ(Shell.Settings.InterModuleMemoryLabel[2], "Esfera - Volumen");

  window_.Click(kClearAll);
  EXPECT_EQ(Shown("Text1"), "");
  window_.Click(kToMemories);
  EXPECT_EQ(LastBoxText(), "Error: No hay Resultados para copiar.");
  // The memories take the rounded values on display, and the refused second copy leaves them
  // alone.
  EXPECT_EQ(Shell.Settings.InterModuleMemory, (std::array{7.0, 12.5664, 4.1888, 7.0}));
}

TEST_F(GeometryWindow, CopiesANumberOtherThanZeroFromEitherCalculator) {
  // Copies through the menu that a double click on the second parameter box opens, and returns
  // what the box then holds.
  const auto copy = [this](const QString& entry) {
    window_.DoubleClick("Text1(2)");
    EXPECT_TRUE(QApplication::activePopupWidget());
    window_.Choose(entry);
    return window_.Text("Text1(2)");
  };
  window_.Click("Command1");
  window_.Type("\r");
  EXPECT_TRUE(window_.Text("Text3(1)").startsWith("19,79898987322"));  // 14 √2

  // The first result is copied. The 0 and the error that follow are not, so the box keeps 7,5
  // throughout.
  for (const char* expression : {"2.5*3\r", "1-1\r", "1/0\r"}) {
    window_.Fill("Text3(0)", expression);
    EXPECT_EQ(copy("FromCalc(0)"), "7,5") << expression;
  }
  EXPECT_EQ(LastBoxText(), "Error:  División por cero");
  EXPECT_EQ(window_.Text("Text3(1)"), "Error");
  EXPECT_EQ(window_.Text("Text3(0)"), "1/0");

  // The shell calculator's text is taken as it stands, with its last zero. A zero, an empty
  // display and a Roman numeral leave the box unchanged.
  for (const char* display : {"1,50", "0,0", "", "XIV"}) {
    Shell.Links.CalculatorDisplayText = [display] { return QString(display); };
    EXPECT_EQ(copy("FromCalc(1)"), "1,50") << display;
  }
}

TEST_F(GeometryWindow, GoesOnWorkingAfterAChangeOfLanguage) {
  Show("Cubo - Hexaedro");
  SpeakIn(Language::English);
  // No figure is chosen again, so the cube selected in Spanish must have survived the change.
  Calculate({"2"});
  EXPECT_EQ(Results(), "16|24|8");
  EXPECT_EQ(Shown("Label2"), "Lateral Area|Total Area|Volume");
  EXPECT_EQ(window_.Text("Combo1"), "Cube - Hexahedron");
}

TEST_F(GeometryWindow, EveryFigureFitsInEveryLanguageAndHelpIsThere) {
  for (const Language language : kLanguages) {
    SpeakIn(language);
    // The rows are read anew for each language, since Show looks a figure up by the name listed at
    // that moment.
    for (const QString& name : window_.Rows("Combo1")) {
      Show(name);
      EXPECT_EQ(window_.ClippedTexts(), QStringList());
    }
  }
  window_.Click("Image2");
  EXPECT_EQ(Shell.Help.LastTopic(), 1134);
  EXPECT_TRUE(ManualHasTopic(1134));
}

}  // namespace
}  // namespace velquo::geometry

/*
 * Works the side panels through the window and reads back what they show: the memories, the
 * history, the auxiliary lists, the stored programs and the colour panel. The driver and the
 * settings in the fixture belong to one desk, so a test can click in the window and then look at
 * the settings, the history or the printed pages of the same calculator. Lambdas stand for the
 * expression evaluator, and NextColour for the user's choice in the colour dialog.
 */
#include <QAbstractItemView>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>

#include <gmock/gmock.h>

#include "calculator/ui/topics.h"
#include "platform/expression/script_error.h"
#include "support/calculator/calculator_desk.h"
#include "support/sheets/plain_text.h"

namespace velquo::calculator {
namespace {

using testing::ElementsAre;

class CalculatorPanels : public testing::Test {
 protected:
  QStringList Texts(std::initializer_list<const char*> names) {
    QStringList texts;
    for (const char* name : names) texts << window.Text(name);
    return texts;
  }

  // Memories count from 1 and rows from 0. Of the menu's entries, 0 recalls, 1 adds the display, 2
  // stores it, 3 clears the one memory and 4 clears them all.
  void ChooseForMemory(int number, int entry) {
    window.ClickCell("Memo", number - 1);
    window.Choose(ElementName("MemoMenu", entry));
  }

  // The desk must be declared first, because the two members after it are initialised from it.
  CalculatorDesk desk;
  WindowDriver window = desk.Window();
  Settings& settings = desk.Shell.Settings;
};

TEST_F(CalculatorPanels, MemoriesStoreAddRecallAndClear) {
  desk.Keys({Key::Memories, "12.5"});
  ChooseForMemory(3, 2);
  EXPECT_EQ(window.Text("MemoMenu(2)"), " M3 = 12.5");
  EXPECT_EQ(desk.History().last(), "M3 = 12.5");
  desk.Keys({"2", Key::AddToMemory1});
  ChooseForMemory(3, 1);
  // By now memory 3 holds 12.5 + 2 = 14.5, while the display still has the 2 that goes into memory
  // 20.
  ChooseForMemory(20, 2);
  ChooseForMemory(3, 0);
  EXPECT_EQ(desk.Display(), "14.5");
  ChooseForMemory(3, 3);
  // The pattern keeps the rows whose value does not begin with 0, which here are the memories in
  // use.
  EXPECT_THAT(window.Rows("Memo").filter(QRegularExpression("= [^0]")), ElementsAre("01 = 2", "20 = 2"));
  desk.Keys({Key::RecallMemory1, "+1\r"});
  EXPECT_EQ(desk.Display(), "3");
  ChooseForMemory(1, 4);
  EXPECT_EQ(settings.CalcMemory, Settings().CalcMemory);
}

TEST_F(CalculatorPanels, AMemoryKeepsItsValueWhenTheSumFails) {
  // "2e" is not a complete number, and 1e308 + 1e308 is more than a double can hold. In both cases
  // the error must come before the memory is written.
  settings.CalcMemory[1] = 1e308;
  for (const char* entry : {"2e", "1e308"}) {
    desk.Keys({entry, Key::AddToMemory1});
    EXPECT_TRUE(desk.Result().startsWith("Error")) << entry;
    EXPECT_EQ(settings.CalcMemory[1], 1e308);
  }
}

TEST_F(CalculatorPanels, TheHistoryKeyReturnsToThePanelThatItCovered) {
  window.Click("Text3(2)");
  desk.Keys({Key::History});
  EXPECT_TRUE(window.IsVisible("Combo1"));
  desk.Keys({Key::History});
  EXPECT_TRUE(window.IsVisible("Frame1(2)"));
  EXPECT_EQ(desk.Sounds.Played.last(), "bip.wav");

  // With the marks reset and the history opened by its own tab, there is no covered panel to
  // return to, and the key falls back to Frame1(1).
  desk.Shell.Links.ResetCalculatorPanelMarks();
  window.Click("Text3(4)");
  desk.Keys({Key::History});
  EXPECT_TRUE(window.IsVisible("Frame1(1)"));
}

TEST_F(CalculatorPanels, ADoubleClickTakesAValueBack) {
  // Each pair is a history line and the display after a double click on it. The base, the unit and
  // the inner spaces are dropped from a value; a line that holds no value leaves the 77 entered
  // before it.
  const std::pair<const char*, const char*> kHistoryLines[] = {
      {"-2", "-2"},       {"101  (Base 2)", "101"}, {"30°15'", "30°15'"}, {"30°  15'  20''  (deg)", "30°15'20''"},
      {"   sqr 4", "77"}, {"Historial", "77"},
  };
  desk.Keys({Key::History});
  for (const auto& [line, display] : kHistoryLines) {
    desk.Enter("77");
    desk.Parts().Engine.AppendHistoryLine(line);
    desk.Settle();
    const int last = static_cast<int>(desk.History().size()) - 1;
    EXPECT_EQ(window.Find<QAbstractItemView>("Combo1").currentIndex().row(), last);
    window.DoubleClickCell("Combo1", last);
    EXPECT_EQ(desk.Display(), display);
  }

  window.Click("Text3(0)");
  // From a line of the results only the part after the equals sign is taken, and the history notes
  // the recovery as well as the value.
  desk.Parts().Panels.Results.Add("x1 = -0.5");
  window.DoubleClickCell("List3(1)", 0);
  EXPECT_THAT(desk.History().last(2), ElementsAre("Recuperación Dato", "-0.5"));

  // 8 in octal is 10, and the double click brings that text from the result into the display.
  desk.Keys({"8", Key::ToOctal});
  window.DoubleClick("result");
  EXPECT_EQ(desk.Display(), "10");
}

// What the window last put on the screen, against the list painted afresh: a line that was not repainted, or not moved
// with the others, shows as a difference.
bool IsShownAsPainted(QWidget& list) {
  const QPoint place = list.mapTo(list.window(), QPoint());
  // The capture is limited to the list's place in its window. Both images are brought to the same
  // format without transparency, so the comparison sees nothing but the colours of the pixels.
  const QImage shown =
      list.screen()->grabWindow(list.window()->winId(), place.x(), place.y(), list.width(), list.height()).toImage();
  return shown.convertToFormat(QImage::Format_RGB32) == list.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(CalculatorPanels, TheHistoryOnScreenShowsEveryLineAsItComes) {
  desk.Keys({Key::History});
  auto& list = window.Find<QAbstractItemView>("Combo1");
  Engine& engine = desk.Parts().Engine;
  int added = 0;
  const auto addLines = [&](int count) {
    // The number runs on from one call to the next, so every line has a text of its own and a line
    // painted in the wrong place cannot pass for its neighbour.
    for (int line = 0; line < count; ++line) engine.AppendHistoryLine(QString("line %1").arg(++added));
    desk.Settle();
  };
  // One line at a time from an empty list until it has scrolled well past its end, several lines at once, and lines
  // added while the list shows its start.
  engine.History.Clear();
  desk.Settle();
  for (int step = 0; step < 30; ++step) {
    addLines(1);
    ASSERT_TRUE(IsShownAsPainted(list)) << added << " lines";
  }
  for (const int count : {2, 3, 7, 40, 1}) {
    addLines(count);
    ASSERT_TRUE(IsShownAsPainted(list)) << added << " lines";
  }
  list.verticalScrollBar()->setValue(0);
  addLines(1);
  EXPECT_TRUE(IsShownAsPainted(list));
  // 30 lines, then 53 in batches, then 1 make 84, so the current row must be 83. The count equals
  // the rows only because the list was emptied before the first line.
  EXPECT_EQ(list.currentIndex().row(), added - 1);
  EXPECT_EQ(list.verticalScrollBar()->value(), list.verticalScrollBar()->maximum());

  engine.History.Clear();
  addLines(2);
  EXPECT_TRUE(IsShownAsPainted(list));
  // Two lines fit in the list, so the scroll bar that the long history needed must be gone again.
  EXPECT_EQ(list.verticalScrollBar()->isVisible(), false);
}

// Maximised, the window writes larger, and a line must not run into the next one.
TEST_F(CalculatorPanels, TheHistoryRowsGrowWithTheWindow) {
  desk.Keys({Key::History, "12.5"});
  auto& list = window.Find<QTableView>("Combo1");
  for (const bool maximised : {true, false}) {
    window.Window().setWindowState(maximised ? Qt::WindowMaximized : Qt::WindowNoState);
    desk.Settle();
    EXPECT_EQ(list.rowHeight(2), list.fontMetrics().height() + 2) << maximised;
    // QRect::bottom() is the last row of pixels inside the rectangle, so + 1 means that the lines
    // touch with neither gap nor overlap.
    EXPECT_EQ(list.visualRect(list.model()->index(3, 0)).top(),
              list.visualRect(list.model()->index(2, 0)).bottom() + 1);
  }
}

TEST_F(CalculatorPanels, TheListsArePrintedAndCleared) {
  desk.Keys({"7"});
  for (int line = 0; line < 100; ++line) desk.Parts().Engine.AppendHistoryLine("more");
  window.Choose("registros");
  const QStringList history = PlainLines(desk.Printer.Printed.at(0));
  EXPECT_THAT(history.mid(2, 2), ElementsAre("0000 .... Historial", "0001 .... 7"));
  // The heading is repeated on each page along with the page number, so both counts agree. The
  // hundred lines are there to fill more than one page.
  EXPECT_EQ(history.filter("REGISTROS ACTUALES").size(), history.filter("Página").size());
  EXPECT_EQ(history.filter("Página 2").size(), 1);

  desk.Parts().Panels.Operands.Add("a = 1");
  desk.Parts().Panels.Results.Add("x = 2");
  window.Choose("imprimeAux");
  EXPECT_THAT(PlainLines(desk.Printer.Printed.at(1)).mid(1), ElementsAre("**** VISOR AUXILIAR ****", "a = 1", "x = 2"));

  desk.Keys({Key::ClearHistory});
  EXPECT_EQ(window.Text("Panels(7)"), "Hist: 0");
  // Clearing the auxiliary lists is itself noted in the history, which was emptied just before, so
  // the two lines are all it holds.
  desk.Keys({Key::ClearAuxiliary});
  EXPECT_THAT(desk.History(), ElementsAre("Borrado del Visor Auxiliar", "0"));
  EXPECT_THAT(window.Rows("List3(0)") + window.Rows("List3(1)"), ElementsAre());
}

TEST_F(CalculatorPanels, ProgramsGetTheDisplayAsANumber) {
  std::vector<double> handedOver;
  // Accepts a single expression, records the x it was given and returns twice that value.
  desk.Shell.Links.EvaluateExpression = [&](const QString& expression, double x) {
    if (expression != "x*2") throw ScriptError(ScriptFault::Syntax);
    return QString::number(2 * handedOver.emplace_back(x));
  };
  desk.Keys({"2.5"});
  window.Click("Text3(3)");
  window.Fill("Text4", "x*2");
  window.Click("Command83");
  // The text is stored as program 3 and the box emptied, so the later run has to fetch it from the
  // store. The first evaluation turns 2.5 into 5, and that display is the x of the second, which
  // gives 10.
  window.Click("Command80(3)");
  window.Click("Command79(0)");
  EXPECT_EQ(window.Text("Text4"), "");
  window.Click("Command79(3)");
  EXPECT_THAT(desk.History().last(4), ElementsAre("Evalúa x*2", "5", "Evalúa Programa 3", "10"));

  // This display is not a number, so the evaluator is not called and the list keeps its two
  // values. "x*" does reach the evaluator, and its error resets the display to 0.
  desk.Enter("1:x=9");
  window.Click("Command83");
  EXPECT_EQ(desk.LastBoxText(), "Error:  El texto no es un número");
  EXPECT_THAT(handedOver, ElementsAre(2.5, 5));
  window.Fill("Text4", "x*");
  window.Click("Command83");
  EXPECT_EQ(desk.LastBoxText(), "Error:  Error de sintaxis");
  EXPECT_THAT(Texts({"numero", "result"}), ElementsAre("0", "Error"));

  EXPECT_EQ(settings.StoredPrograms[3], "x*2");
  window.Click("Command81(3)");
  EXPECT_EQ(settings.StoredPrograms[3], "");
  window.Click("Command83", Qt::RightButton);
  EXPECT_EQ(desk.Shell.Help.LastTopic(), Topic::kExpressionFunctions);
}

TEST_F(CalculatorPanels, AProgramLongerThanTheBoxIsRefusedAndKeptWhole) {
  int evaluations = 0;
  desk.Shell.Links.EvaluateExpression = [&](const QString&, double) { return QString::number(++evaluations); };
  // 50000 pairs and one more x make 100001 characters. The refusal must come before the box is
  // touched, so the x in it, the display and the stored program all stay as they were.
  const QString program = QString("x+").repeated(50000) + 'x';
  settings.StoredPrograms[2] = program;
  desk.Keys({"1"});
  window.Click("Text3(3)");
  window.Fill("Text4", "x");
  window.Click("Command79(2)");
  EXPECT_EQ(desk.LastBoxText(),
            "Error:  El Programa 2 tiene 100001 caracteres y el cuadro de expresión admite 32767 "
            "como máximo, por lo que no se puede ejecutar. El programa se conserva entero.");
  EXPECT_EQ(evaluations, 0);
  EXPECT_EQ(window.Text("Text4"), "x");
  EXPECT_EQ(desk.Display(), "1");
  EXPECT_EQ(settings.StoredPrograms[2], program);
}

TEST_F(CalculatorPanels, EveryColourCodeFollowsTheOneThatIsTyped) {
  struct Case {
    const char* Box;
    const char* Typed;
    const char* Shown;
    const char* Colour;
  };
  // Characters that do not belong are dropped and the rest is limited: "3x00" becomes 300 and then
  // 255, "fgf" becomes FF. An incomplete HTML code leaves the colour as it was.
  const Case kCases[] = {
      {"txt(0)", "3x00", "255", "RGB(255,131,131)"},          {"txt1(1)", "fgf", "FF", "RGB(131,255,131)"},
      {"txtDEC", "16777216", "16777215", "RGB(255,255,255)"}, {"txt2(1)", "0", "0", "RGB(0,0,0)"},
      {"txtHTML", "1", "#838383", "RGB(131,131,131)"},
  };
  for (const Case& test : kCases) {
    // Opening the panel again brings back the grey of 131: the second case shows red at 131
    // although the first left it at 255.
    window.Click("Text3(2)");
    window.Fill(test.Box, test.Typed);
    EXPECT_THAT(Texts({test.Box, "txtRGB"}), ElementsAre(test.Shown, test.Colour));
  }

  desk.Dialogs.NextColour = QColor(255, 128, 0);
  window.Click("botoncolor");
  window.Click("botoncolor");
  // Red is the lowest byte of the decimal code: 255 + 128 × 256 + 0 × 65536 = 33023. The &h form
  // therefore reads blue, green, red, while the HTML form starts with red.
  EXPECT_THAT(Texts({"txt(1)", "txt1(1)", "txt1(2)", "txtDEC", "txtHTML", "txtHEX", "txt2(0)"}),
              ElementsAre("128", "80", "0", "33023", "#FF8000", "&h0080FF", "20"));

  // After this tick the scroll bar changes the colour of the sample's text, and its background
  // keeps the chosen colour.
  window.Click("Check1");
  window.Find<QScrollBar>("scrl(2)").setValue(30);
  const Label& sample = window.Find<Label>("Label1");
  EXPECT_EQ(sample.CurrentSurface().Fill, QColor(255, 128, 0));
  EXPECT_EQ(sample.palette().color(QPalette::WindowText), QColor(255, 128, 30));

  window.Click("botoncopia");
  // Red, green, blue and the decimal code take one memory each: 255 + 128 × 256 + 30 × 65536 =
  // 1999103. Recalling R2 thus gives the green, 128.
  EXPECT_THAT(settings.InterModuleMemory, ElementsAre(255, 128, 30, 1999103));
  EXPECT_EQ(window.Find("Command74(3)").toolTip(), "Color Decimal");
  desk.Keys({Key::RecallR2});
  EXPECT_THAT(Texts({"numero", "result", "func"}), ElementsAre("128", "Color Verde", "Usar Memoria R2: Color Verde"));
}

}  // namespace
}  // namespace velquo::calculator

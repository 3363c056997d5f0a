/*
 * Drives the banking window with keys, clicks, menu choices and drags, and reads back its fields,
 * table, boxes, files and printed pages. Each test of the fixture gets its own desk; answers to
 * boxes and file names are queued before the action that asks for them. Enter stores the figures,
 * Calculate also presses F12, and Inputs and Results join the fields with bars so that one
 * comparison covers them.
 */
#include <QApplication>
#include <QDateEdit>
#include <QFontMetrics>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>

#include <gmock/gmock.h>

#include "banking/ui/banking.h"
#include "platform/core/files.h"
#include "support/desk/desk.h"
#include "support/sheets/plain_text.h"

namespace velquo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kGrid[] = "Bancolist";

WindowDriver OpenBanking(Desk& desk) {
  RegisterBanking(desk.Shell);
  return desk.Open(Tool::Banking);
}

class Banking : public testing::Test {
 protected:
  // Stores the figures with F1, F2 and so on.
  void Enter(const QStringList& figures) {
    // The order is that of Inputs: capital, interest, time, contribution, increase, under F1 to
    // F5. A shorter list presses no key for the rest.
    for (int i = 0; i < figures.size(); ++i) {
      window.Type(figures[i]);
      window.Press(static_cast<Qt::Key>(Qt::Key_F1 + i));
    }
  }
  // Uses whatever operation is chosen; a new window is set to loans. A loan also opens a box about
  // its payments: an answer of 1 puts them at the start of the month, and with no answer queued
  // they fall at its end.
  void Calculate(const QStringList& figures = {"10000", "6", "1"}) {
    Enter(figures);
    window.Press(Qt::Key_F12);
  }
  QString Texts(const QStringList& names) {
    QStringList texts;
    for (const QString& name : names) texts << window.Text(name);
    return texts.join('|');
  }
  QString Inputs() { return Texts({"capital", "interes", "tiempo", "aportemes", "incremes"}); }
  QString Results() { return Texts({"mensual", "total", "intereses"}); }

  // The points hold column and row, the reverse of the row and column that Cell and ClickCell
  // take. The move is built by hand so that it reports the left button as held.
  void Drag(QPoint fromCell, QPoint toCell) {
    auto& grid = window.Find<QTableView>(kGrid);
    const auto at = [&](QPoint cell) { return grid.visualRect(grid.model()->index(cell.y(), cell.x())).center(); };
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, at(fromCell));
    QMouseEvent move(QEvent::MouseMove, at(toCell), at(toCell), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(grid.viewport(), &move);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, at(toCell));
    desk.Settle();
  }
  void Import(const QByteArray& contents) {
    desk.Dialogs.NextFile = desk.DataFile("in.BAN");
    WriteFileAtomically(*desk.Dialogs.NextFile, contents);
    window.Choose("bancoImport");
  }

  Desk desk{Language::Spanish, ','};
  // Declared after the desk, since it is opened from it and must be destroyed first.
  WindowDriver window = OpenBanking(desk);
};

TEST_F(Banking, TheKeypadWritesOneNumber) {
  // Point and comma both write the separator, and a second one is dropped: "1.5,2" gives 1,52.
  // Command12 clears what the previous case left.
  for (const auto& [keys, display] : {std::pair{"007", "7"}, {"1.5,2", "1,52"}, {",", "0,"}, {"12c3", "3"}}) {
    window.Click("Command12");
    window.Type(keys);
    EXPECT_EQ(window.Text("numero"), display);
  }
  window.Press(Qt::Key_Backspace);
  for (const char* key : {"Command11", "Command8(2)", "Command8(0)", "Command8(9)", "Command13", "interes"}) {
    window.Click(key);
  }
  window.Type("5");
  // F4 stores a monthly contribution, which a loan does not take: the field stays empty and the 5
  // stays in the display.
  window.Press(Qt::Key_F4);
  EXPECT_EQ(Inputs(), "|0,2|||");
  EXPECT_EQ(window.Text("numero"), "5");
}

// The table shows a scroll bar only when its rows overflow it.
TEST_F(Banking, TheTableScrollsOnlyWhenItsRowsOverflow) {
  const auto& grid = window.Find<QTableView>(kGrid);
  EXPECT_FALSE(grid.verticalScrollBar()->isVisible());
  Calculate();
  desk.Settle();
  EXPECT_TRUE(grid.verticalScrollBar()->isVisible());
  EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
  window.Choose("BanKOperations(2)");
  desk.Settle();
  EXPECT_FALSE(grid.verticalScrollBar()->isVisible());
}

TEST_F(Banking, AMissingFigureShowsTheErrorWord) {
  Calculate({"100"});
  EXPECT_EQ(Inputs(), "100|0|0||");
  EXPECT_EQ(window.Text("numero"), "Error");
  EXPECT_THAT(desk.Sounds.Played, ElementsAre("hey.wav"));
  // The next key replaces the error word instead of adding to it. A separator only clears it to 0,
  // without the "0," it gives on a cleared display. F12 brings the word back for the next round.
  for (const auto& [key, display] : {std::pair{"5", "5"}, {".", "0"}}) {
    window.Type(key);
    EXPECT_EQ(window.Text("numero"), display);
    window.Press(Qt::Key_F12);
  }
  // Storing a figure while the word is showing empties all five fields.
  window.Press(Qt::Key_F1);
  EXPECT_EQ(Inputs(), "||||");
  EXPECT_THAT(desk.Boxes, IsEmpty());
}

TEST_F(Banking, ResultsReachTheMemoriesAndFollowTheDecimals) {
  const Settings& settings = desk.Shell.Settings;
  desk.AnswerBox(1);
  Calculate();
  EXPECT_EQ(Results(), "856,38|10276,59|276,59");
  window.Choose("resbank(2)");
  // The new number of decimals calculates the loan again and asks again. With no answer queued the
  // payments now fall at the end of the month, so 856,38 becomes 860,7 and not 856,4.
  window.Choose("resbank(1)");
  EXPECT_EQ(Results(), "860,7|10328,0|328,0");
  EXPECT_EQ(window.Cell(kGrid, 0, 4), "9189,3");

  window.Choose("BanKOperations(1)");
  EXPECT_EQ(Inputs() + Results(), "||||||");
  Calculate({"10000", "3", "2"});
  EXPECT_EQ(desk.Boxes.size(), 2);
  // The deposit has no monthly payment, so the first memory keeps the loan's 860.7 while its label
  // is emptied. The memories take the figures as rounded for display.
  EXPECT_THAT(settings.InterModuleMemory, ElementsAre(860.7, 10617.6, 617.6, 0));
  EXPECT_THAT(settings.InterModuleMemoryLabel, ElementsAre("", "Capital Final", "Intereses", testing::_));
  window.ClickCell(kGrid, 1, 1);
  for (const char* name : {"Command3", "Command9", "Command14", "imprimebanco(1)"})
    EXPECT_FALSE(window.IsEnabled(name));
}

TEST_F(Banking, APlanNeedsSomethingPaidIn) {
  window.Choose("BanKOperations(2)");
  Enter({"0", "3", "2", "0", "10"});
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::NoMonthlyContribution));
  window.Press(Qt::Key_F12);
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::NoCapitalNorContribution));
  Enter({"1000", "3", "2", "100", "10"});
  // The display is back at 0, so the click stores a contribution of 0 beside an increase of 10.
  // The refusal at F12 also resets the increase.
  window.Click("aportemes");
  window.Press(Qt::Key_F12);
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::IncreaseWithoutContribution));
  EXPECT_EQ(Inputs(), "1000|3|2|0|0");
}

TEST_F(Banking, AFailureReachesNoFieldOrMemory) {
  // A loan's table too long, and a deposit beyond the range of a double.
  const struct {
    const char* Operation;
    const char* Interest;
    const char* Years;
  } kFailures[] = {{"BanKOperations(3)", "0.000001", "90000000"}, {"BanKOperations(1)", "9000", "900"}};
  for (const auto& [operation, interest, years] : kFailures) {
    window.Choose(operation);
    Calculate({"1000", interest, years});
    EXPECT_TRUE(desk.LastBoxText().startsWith("Error: El "));
    EXPECT_EQ(Results(), "||");
  }
  EXPECT_THAT(desk.Shell.Settings.InterModuleMemory, testing::Each(0));
}

TEST_F(Banking, LargeAmountsKeepTheirCentsOrAreRefusedInABox) {
  desk.AnswerBox(0);
  Calculate({"70368744177664,1", "5", "30"});
  EXPECT_EQ(Results(), "377754634587,80|135991668451606,73|65622924273942,63");
  QStringList lastRow;
  for (int column = 0; column < 5; ++column) lastRow << window.Cell(kGrid, 359, column);
  EXPECT_EQ(lastRow.join('|'), "360|377754634587,80|376187187971,25|1567446616,55|0,01");
  // Every digit can be read: a long figure is drawn smaller, and a long column widens.
  const auto& total = window.Find<QLineEdit>("total");
  EXPECT_LE(QFontMetrics(total.font()).horizontalAdvance(total.text()), total.contentsRect().width());
  const auto& grid = window.Find<QTableView>(kGrid);
  for (int column = 1; column < 5; ++column) {
    EXPECT_GT(grid.columnWidth(column), QFontMetrics(grid.font()).horizontalAdvance(window.Cell(kGrid, 0, column)));
  }

  desk.AnswerBox(0);
  Calculate({"100000000000000000000", "5", "1"});
  EXPECT_EQ(window.Text("capital"), "1E+20");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::AmountBeyondCents));
  // A refusal clears the results and the table of the run before, so old figures do not stand
  // beside the new input.
  EXPECT_EQ(Results(), "||");
  EXPECT_EQ(window.Cell(kGrid, 0, 1), "");
}

TEST_F(Banking, EarlyRepaymentAsksUntilAMonthIsChosen) {
  window.Click("Command9");
  EXPECT_THAT(desk.Boxes, IsEmpty());
  Calculate();
  // The window wants at least one whole payment, 860,66, although the first principal is only
  // 810,66.
  window.Type("860,65");
  window.Click("Command9");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::RepaymentTooSmall));

  window.Type("860,66");
  // Boxes take the answers in the order queued. The first closes the list with no month chosen, so
  // it is shown again; the second picks row 1, month 2; the third answers the report with 1, which
  // prints it. Ten payments remain, and 10000 - 810,66 - 814,72 = 8374,62.
  desk.AnswerBox(0);
  desk.HandleBox([](WindowDriver& box) {
    box.Select("mboxlist", 1);
    box.Click("But1(0)");
  });
  desk.AnswerBox(1);
  window.Click("Command9");
  EXPECT_TRUE(desk.LastBoxText().contains("Pago:\n10\n\nCapital Pendiente de Pago:\n8374,62\n"));
  EXPECT_EQ(desk.Printer.Printed.size(), 1);
  EXPECT_EQ(window.Text("numero"), "0");
}

TEST_F(Banking, TheSolversAskTheirFiguresAndCheckEach) {
  // The answers follow the order of the questions: capital, interest, payment. The duration comes
  // to about 57.7 months, rounded up to 58, and 58 / 12 gives the 4,83 years.
  for (const char* answer : {"10000", "6.0", "200"}) desk.AnswerBoxWith(answer);
  window.Choose("PrestTiempo");
  EXPECT_EQ(desk.LastBoxText(),
            "CÁLCULO DE LA DURACIÓN DE UN PRÉSTAMO:\n\nCapital Solicitado:  \n10000\n\nInterés (%):\n6\n\n"
            "Mensualidad:\n200\n\nTIEMPO CALCULADO:\n58 meses\n4,83 Años\n");
  for (const char* answer : {"10000", "200", "5"}) desk.AnswerBoxWith(answer);
  // This puts the payments at the start of the month; at its end the same loan would give 7,42.
  desk.AnswerBox(1);
  window.Choose("PrestIinteres");
  EXPECT_TRUE(desk.LastBoxText().endsWith("INTERÉS CALCULADO (%):\n7,69\n\n"));

  for (const char* answer : {"", "0", "-5", "1.000,5"}) {
    desk.AnswerBoxWith(answer);
    window.Choose("PrestIinteres");
    EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::InvalidEntry)) << answer;
  }
  // An answer of 1 cancels the question, so the question is still the last box and no error
  // follows it.
  desk.AnswerBox(1);
  window.Choose("PrestIinteres");
  EXPECT_EQ(desk.LastBoxText(), "¿ Cuánto dinero ha solicitado ?");
}

TEST_F(Banking, SumsARunOfOneColumnChosenByMouseOrKeys) {
  Calculate();
  // These selections open no menu: cells of two columns, a run in the month column, and a single
  // cell.
  for (const auto& [from, to] : {std::pair<QPoint, QPoint>{{1, 0}, {2, 3}}, {{0, 0}, {0, 3}}, {{3, 2}, {3, 2}}}) {
    Drag(from, to);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  }
  // Dragging upwards works as well. Rows 2 to 6 are months 3 to 7, and 5 * 860,66 = 4303,3.
  Drag({1, 6}, {1, 2});
  EXPECT_NE(QApplication::activePopupWidget(), nullptr);
  window.Choose("SumaCol");
  EXPECT_EQ(desk.LastBoxText(),
            "Préstamos Bancarios\n\nCapital Base = 10000\nInterés (%) = 6\nTiempo = 1 (Años)\n\n"
            "Columna Seleccionada:  Pago\n\nNum. Celdas Seleccionadas: 5\n\nIntervalo:  Mes  3  -  7\n\n\n\n"
            "SUMA = 4303,3");

  window.ClickCell(kGrid, 0, 3);
  window.Press(Qt::Key_Down, Qt::ShiftModifier);
  window.Press(Qt::Key_Return);
  EXPECT_NE(QApplication::activePopupWidget(), nullptr);
  window.Choose("SumaCol");
  EXPECT_TRUE(desk.LastBoxText().endsWith("SUMA = 95,94"));
}

TEST_F(Banking, DatesNameThePeriodsButThePlotGetsTheirNumbers) {
  PlotSeries plotted;
  desk.Shell.Links.ShowSeriesInPlotter = [&](const PlotSeries& series) { plotted = series; };
  Calculate();
  window.ClickCell(kGrid, 0, 0);
  EXPECT_TRUE(window.IsVisible("DTPicker1"));
  // The periods step by calendar month from the month of this date and roll over the year; the
  // row's own number follows in brackets.
  window.Find<QDateEdit>("DTPicker1").setDate({2011, 11, 30});
  window.Click("Command15");
  EXPECT_FALSE(window.IsVisible("DTPicker1"));
  EXPECT_THAT(window.Rows(kGrid).first(3), ElementsAre("11/2011  (1)", "12/2011  (2)", "01/2012  (3)"));

  window.ClickCell(kGrid, 1, 3);
  window.Click("Command3");
  ASSERT_EQ(plotted.Points.size(), 12);
  // The abscissa is the row number 2, not the date shown in the cell.
  EXPECT_EQ(plotted.Points[1], QPointF(2, 45.94));
  EXPECT_EQ(plotted.GraphTitle + '|' + plotted.GraphXTitle + '|' + plotted.GraphYTitle,
            "Préstamos Bancarios|Mes|Inter.");
  EXPECT_FALSE(window.IsEnabled("Command3"));

  window.Choose("BanKOperations(2)");
  Calculate({"1000", "3", "2"});
  window.Click("Command14");
  window.Type("2031\r");
  EXPECT_THAT(window.Rows(kGrid), ElementsAre("2031  (1)", "2032  (2)"));
  EXPECT_EQ(window.Text("numero"), "0");
}

TEST_F(Banking, SavesUnderTheProposedNameAndLoadsAgain) {
  window.Choose("BanKOperations(2)");
  window.Choose("bancoSave");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::TooFewData));
  Enter({"1000", "3,5", "30", "100,5"});
  window.Click("Option2");
  const QString name = "Plan_C1000_I3,5%_T30_ap100_ic0%.ban";
  desk.Dialogs.NextFile = desk.DataFile(name);
  window.Choose("bancoSave");
  EXPECT_EQ(desk.Dialogs.FileQuestions.back().ProposedName, name);
  const QByteArray saved = ReadWholeFile(desk.DataFile(name), 100);
  EXPECT_EQ(saved, "2\r\n\"1000\",\"3,5\",\"30\",#TRUE#,\"100,5\",\"\"\r\n");

  // Quotes, the line break after the operation and the decimal comma are optional when reading,
  // and a field after the increase is ignored.
  Import("3,10000,6.0,1,#FALSE#,\"\",\"\",extra");
  window.Press(Qt::Key_F12);
  EXPECT_EQ(Results(), "860,66|10327,97|327,97");
  Import(saved);
  EXPECT_EQ(Inputs() + Results(), "1000|3,5|30|100,5|||");
  EXPECT_TRUE(window.IsChecked("Option2") && window.IsChecked("BanKOperations(2)"));

  desk.Dialogs.NextFile = desk.DataFile("missing/x.ban");
  window.Choose("bancoSave");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::SaveFailed));
}

TEST_F(Banking, ABadFileChangesNothing) {
  Calculate();
  // In turn: a field short, an unknown operation, an operation that is not whole, a flag that is
  // neither value, a thousands separator and a hexadecimal number.
  for (const char* contents : {"1\n1,2,3,#TRUE#,4", "4\n1,2,3,#TRUE#,4,5", "1.5\n1,2,3,#TRUE#,4,5", "1\n1,2,3,no,4,5",
                               "\"1,000\"\n1,2,3,#TRUE#,4,5", "&h3\n1,2,3,#TRUE#,4,5"}) {
    Import(contents);
    EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::DataFileDamaged)) << contents;
    window.Press(Qt::Key_F12);
    EXPECT_EQ(Results(), "860,66|10327,97|327,97");
  }
  // The texts are loaded as they stand. The proposed name drops slashes, angle brackets and the
  // tab, and only the calculation finds that the capital is not a number.
  Import("3,\"../..\\x\",\"<5>\",\"1\t\",#FALSE#,\"\",\"\"");
  window.Choose("bancoSave");
  EXPECT_EQ(desk.Dialogs.FileQuestions.back().ProposedName, "Prés_C....x_I5%_T1.ban");
  window.Press(Qt::Key_F12);
  EXPECT_EQ(desk.LastBoxText(), "Error: Uno de los datos no es un número.");
}

TEST_F(Banking, PrintsTheResultsAndHeadsEveryPageOfTheTable) {
  window.Choose("BanKOperations(2)");
  Calculate({"1000", "3", "2", "100", "10"});
  window.Click("Image2");
  EXPECT_THAT(PlainLines(desk.Printer.Printed.at(0)),
              ElementsAre("Velquo Orbena - Operaciones Bancarias Página 1", "**** PLANES DE AHORRO ****",
                          "Capital Base = 1000", "Interés (%) = 3", "Tiempo (Años) = 2", "Aport. Mensual = 100",
                          "Incr. Anual (%) = 10", "Capital Final = 3653,70", "Intereses = 133,70"));

  window.Choose("BanKOperations(3)");
  Calculate({"10000", "6", "7"});
  window.Choose("imprimebanco(1)");
  const QStringList lines = PlainLines(desk.Printer.Printed.at(1));
  // The 84 rows pass the end of the first page, so the column heads must come twice.
  EXPECT_EQ(lines.count("Mes Pago Nominal Intereses Pendiente"), 2);
  EXPECT_TRUE(lines.contains("Velquo Orbena - Operaciones Bancarias Página 2"));
  EXPECT_TRUE(lines.last().startsWith("84 146,09 "));

  desk.Printer.Outcome = PrintOutcome::Failed;
  window.Choose("imprimebanco(0)");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::PrintFailed));
}

TEST(BankingTexts, FitInEveryLanguageAndHaveTheirHelp) {
  for (const Language language : kLanguages) {
    Desk desk(language);
    WindowDriver window = OpenBanking(desk);
    // A translation too long for its control would be listed here.
    EXPECT_THAT(window.ClippedTexts(), IsEmpty());
    window.Click("Image1");
    EXPECT_TRUE(desk.ManualHasTopic(desk.Shell.Help.LastTopic()));
  }
}

}  // namespace
}  // namespace velquo

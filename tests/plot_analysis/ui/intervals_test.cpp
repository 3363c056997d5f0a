/*
 * Checks definite integrals and differences of ordinates in the plot window, together with the
 * panel where their interval is entered. The table comes first, then integRange or DiffYs opens
 * the panel, Text5(0) and Text5(1) take the ends and Command15 applies them. The theoretical
 * integral answers in a message box, which is read back as its three result lines, while the
 * graphic one shows as a checked entry. Without an applied interval the whole table is used.
 */
#include "evaluator/ui/plot/annotations.h"
#include "plot_analysis/ui/analysis_desk.h"
#include "support/oracle/exact.h"
#include "support/sheets/plain_text.h"

namespace velquo::plot_analysis {
namespace {

// The lines of the last box that begin with "I = ".
QStringList Integrals(const AnalysisDesk& desk) {
  // The box text keeps its order, so the result lists trapezoids, midpoint and Simpson, and index
  // 2 is Simpson's figure.
  QStringList lines = desk.LastBoxText().split('\n');
  lines.removeIf([](const QString& line) { return !line.startsWith("I = "); });
  for (QString& line : lines) line = line.trimmed();
  return lines;
}

TEST(TheoreticalIntegral, ReportsTheThreeRulesOverTheWholeTable) {
  // Function, start, end, number of points and Simpson's figure. The last case has an even count:
  // its trapezoids add up to 0.5 + 2.5 + 6.5 = 9.5, while Simpson still gives 9.
  const std::tuple<const char*, const char*, const char*, const char*, const char*> kCases[] = {
      {"x^2", "0", "5", "200", "I = 41.6667"},
      {"x^2", "0", "1.41421", "200", "I = 0.9428"},
      {"x^2", "0", "3", "4", "I = 9"},
  };
  for (const auto& [f, start, end, points, simpson] : kCases) {
    AnalysisDesk desk;
    WindowDriver plot = desk.TabulateAndPlot(f, start, end, points);
    plot.Choose("integralTEO");
    // Must stop the test on failure, since the next line reads the third entry.
    ASSERT_EQ(Integrals(desk).size(), 3) << f << end;
    EXPECT_EQ(Integrals(desk)[2], simpson) << f << end << points;
    // Every row is counted, as no interval has been applied.
    EXPECT_TRUE(desk.LastBoxText().contains("Número de Puntos = " + QString(points)));
    EXPECT_TRUE(desk.LastBoxText().endsWith("X sea Constante."));
  }
}

// Each half of a turn of 1E308·cos(x) has an area beyond the range, and the sum of both has digits: the report
// shows those of the exact sum of the trapezoids of the table.
TEST(TheoreticalIntegral, ShowsTheDigitsOfASumWhoseTermsPassTheLargestNumber) {
  // The second pair also types the end with a comma and expects the figure written in the same
  // way.
  for (const auto& [language, separator] : {std::pair{Language::Spanish, '.'}, std::pair{Language::French, ','}}) {
    AnalysisDesk desk(language, separator);
    WindowDriver plot = desk.TabulateAndPlot("1E308*cos(x)", "0", separator == ',' ? "6,28" : "6.28", "200");
    // The exact sum reads the rows the window itself uses, so a rounded X enters both sides alike.
    const evaluator::ValuesTable& table = desk.Table;
    oracle::Exact exact = 0;
    for (int row = 0; row + 1 < table.RowCount(); ++row) {
      using evaluator::Column;
      // Widths are taken as absolute values and each factor starts as an Exact, so nothing can
      // overflow before the final conversion. Every row must hold a number, as the optionals are
      // read unchecked.
      const oracle::Exact width = abs(oracle::Exact(*table.Number(row + 1, Column::X)) - *table.Number(row, Column::X));
      exact += width * (oracle::Exact(*table.Number(row, Column::F)) + *table.Number(row + 1, Column::F)) / 2;
    }
    const QString expected =
        "I = " + evaluator::FormatPlotNumber(static_cast<double>(exact), 4,
                                             {.TextLanguage = language, .Numbers = NumberFormat(separator)});
    plot.Choose("integralTEO");
    ASSERT_EQ(Integrals(desk).size(), 3);
    EXPECT_EQ(Integrals(desk)[0], expected);
    EXPECT_EQ(Integrals(desk)[1], expected);
    // Simpson weighs the rows differently and need not share the digits above, so only the size is
    // checked: sin(6.28) is about -0.0032, which makes the integral about -3.2E305.
    EXPECT_TRUE(Integrals(desk)[2].contains("e+305")) << Integrals(desk)[2].toStdString();
  }
}

TEST(TheoreticalIntegral, UsesTheChosenIntervalAndPrints) {
  AnalysisDesk desk;
  WindowDriver plot = desk.TabulateAndPlot("x^2", "0", "4", "5");
  plot.Choose("integRange");
  EXPECT_TRUE(plot.IsVisible("Picture5"));
  // Entered the wrong way round on purpose: applying the interval puts the ends in order.
  plot.Fill("Text5(0)", "3");
  plot.Fill("Text5(1)", "1");
  plot.Click("Command15");
  EXPECT_EQ(plot.Text("Text5(0)") + ' ' + plot.Text("Text5(1)"), "1 3");
  // Applying also switches the graphic integral on, without its entry being chosen.
  EXPECT_TRUE(plot.IsChecked("integralGRAF") && plot.IsChecked("menucero"));

  // The interval outlives a box and the activations that come with it.
  desk.Evaluator().Activate();
  plot.Activate();
  // This answer asks the report box to print, which is why a sheet is expected below.
  desk.AnswerBox(1);
  plot.Choose("integralTEO");
  // The rows 1, 4, 9 give 2.5 + 6.5 = 9 by trapezoids and (1 + 4 * 4 + 9) / 3 = 8.6667 by Simpson.
  EXPECT_THAT(Integrals(desk), testing::ElementsAre("I = 9", "I = 9", "I = 8.6667"));
  ASSERT_EQ(desk.Printer.Printed.size(), 1U);
  const QStringList printed = PlainLines(desk.Printer.Printed[0]);
  EXPECT_EQ(printed.mid(0, 3), QStringList({"Mensaje de Información", "Velquo - DerarIvir - Integral Definida",
                                            "Cálculo Teórico de Integrales Definidas."}));
  EXPECT_EQ(printed.filter("I = "), QStringList({"I = 9", "I = 9", "I = 8.6667"}));
  EXPECT_EQ(printed.last(), "X sea Constante.");
  plot.Choose("integRange");
  EXPECT_FALSE(plot.IsVisible("Picture5"));
}

TEST(GraphicIntegral, RedrawsWhatItMeasuredAfterTheTableShrinks) {
  AnalysisDesk desk;
  WindowDriver plot = desk.TabulateAndPlot("x", "0", "4", "41");
  plot.Choose("integralGRAF");
  // A resize draws again without measuring again.
  desk.Table.SetRowCount(2);
  // The integral was measured on 41 rows and the table now has 2. A redraw that looked its bars up
  // in the table would read past the end.
  plot.Window().resize(900, 700);
  desk.Settle();
  EXPECT_TRUE(plot.IsChecked("integralGRAF"));
}

TEST(IntervalPanel, RefusesWhatItCannotApply) {
  // The table runs from 0 to 4. The ends are compared as numbers, so 2 and 2.0 are equal, and each
  // case names the error that must come first.
  const std::tuple<const char*, const char*, ErrorCode> kCases[] = {
      {"-", "2", ErrorCode::InvalidEntry},
      {"2", "2.0", ErrorCode::PlotIntervalEndsEqual},
      {"-0.1", "2", ErrorCode::StartOutsidePlot},
      {"1", "4.5", ErrorCode::EndOutsidePlot},
  };
  for (const auto& [start, end, code] : kCases) {
    AnalysisDesk desk;
    WindowDriver plot = desk.TabulateAndPlot("x", "0", "4", "5");
    plot.Choose("integRange");
    plot.Fill("Text5(0)", start);
    plot.Fill("Text5(1)", end);
    plot.Click("Command15");
    EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(code)) << start << end;
    // A refused interval must not switch the integral on.
    EXPECT_FALSE(plot.IsChecked("integralGRAF"));
  }
}

TEST(IntervalPanel, AcceptsTheIntervalItProposesWhileTheBoundsAreRounded) {
  AnalysisDesk desk;
  WindowDriver plot = desk.TabulateAndPlot("x^2", "0", "1.41421", "200");
  // The box shows four decimals, a little less than the last X, 1.41421. Taken literally, the
  // proposed interval would shut out the last row, and 199 points would be counted instead of 200.
  EXPECT_EQ(plot.Text("Text1(2)"), "1.4142");
  plot.Choose("integRange");
  plot.Click("Command15");
  EXPECT_TRUE(plot.IsChecked("integralGRAF")) << desk.LastBoxText().toStdString();
  plot.Choose("integralTEO");
  // value(2) gives an empty string when the line is missing, so the check fails instead of reading
  // past the list.
  EXPECT_EQ(Integrals(desk).value(2), "I = 0.9428");
  EXPECT_TRUE(desk.LastBoxText().contains("Número de Puntos = 200"));
}

TEST(IntervalPanel, HidesTheKeyThatAlwaysAppliesTheIntervalOfIntegration) {
  AnalysisDesk desk;
  WindowDriver plot = desk.TabulateAndPlot("x^2", "0", "4", "5");
  plot.Choose("DiffYs");
  const QWidget& panel = plot.Find<QWidget>("Picture5");
  for (const char* key : {"Command17", "Command11"}) {
    // The keys are placed at or below the panel's lower edge, where they are cut off from view,
    // yet they still exist and can be clicked by name.
    EXPECT_GE(plot.Find<QWidget>(key).y(), panel.height()) << key;
  }
  EXPECT_EQ(plot.Text("Command11"), "Predeterminados");
  plot.Fill("Text5(0)", "1");
  plot.Fill("Text5(1)", "3");
  // The panel was opened for the difference of ordinates, but this key applies the interval to the
  // integral all the same, and the label of a difference must not appear.
  plot.Click("Command17");
  EXPECT_TRUE(plot.IsChecked("integralGRAF"));
  EXPECT_EQ(plot.Window().findChild<QWidget*>("Label11(1)"), nullptr);
  plot.Choose("integralTEO");
  EXPECT_THAT(Integrals(desk), testing::ElementsAre("I = 9", "I = 9", "I = 8.6667"));
}

TEST(IntervalPanel, CursorsFollowTheBoxesAndWriteThemWhenDropped) {
  AnalysisDesk desk;
  WindowDriver plot = desk.TabulateAndPlot("x", "0", "4", "5");
  plot.Choose("integRange");
  plot.Click("Command14");
  EXPECT_TRUE(plot.IsVisible("Picture6(0)") && plot.IsVisible("Label13"));
  QWidget& cursor = plot.Find<QWidget>("Picture6(1)");
  const QPoint grip = cursor.rect().center();
  QTest::mousePress(&cursor, Qt::LeftButton, {}, grip);
  // A move with the left button held, 3000 pixels to the left and so far outside the plot. The
  // cursor has to stop at the start of the table.
  QMouseEvent move(QEvent::MouseMove, QPointF(grip) - QPointF(3000, 0), cursor.mapToGlobal(QPointF(grip)), Qt::NoButton,
                   Qt::LeftButton, {});
  QApplication::sendEvent(&cursor, &move);
  QTest::mouseRelease(&cursor, Qt::LeftButton, {}, cursor.rect().center());
  // The box is read after the release, which is what writes the position into it; cursor 1 belongs
  // to the end of the interval.
  EXPECT_EQ(plot.Text("Text5(1)"), "0");
  plot.Click("Command12");
  EXPECT_FALSE(plot.IsVisible("Picture5") || plot.IsVisible("Picture6(0)"));
}

TEST(OrdinateDifference, MarksTheFallBetweenTwoPoints) {
  AnalysisDesk desk;
  // The table runs downwards from 6 to 0, while the ends are still entered and shown in ascending
  // order.
  WindowDriver plot = desk.TabulateAndPlot("x^2+x", "6", "0", "7");
  plot.Choose("DiffYs");
  EXPECT_EQ(plot.Text("Label12"), "Diferencia de Ordenadas de F(x)");
  plot.Fill("Text5(0)", "1.3");
  plot.Fill("Text5(1)", "4.5");
  plot.Click("Command15");
  // The ends move to rows of the table: 1.3 goes to 1, and 4.5, halfway between two rows, to 4.
  EXPECT_EQ(plot.Text("Text5(0)") + ' ' + plot.Text("Text5(1)"), "1 4");
  // F(1) = 2 and F(4) = 20, and the label shows the first less the second, 2 - 20.
  EXPECT_EQ(plot.Text("Label11(1)"), "-18");

  // No row lies between 0.1 and 0.7, so this interval is refused instead of being moved to 0 and
  // 1.
  plot.Fill("Text5(0)", "0.1");
  plot.Fill("Text5(1)", "0.7");
  plot.Click("Command15");
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::IntervalHasNoPoint));
  plot.Fill("Text1(1)", "1\r");
  // A new bound of the plot removes the label altogether; a hidden one would still be found here.
  EXPECT_EQ(plot.Window().findChild<QWidget*>("Label11(1)"), nullptr);
}

}  // namespace
}  // namespace velquo::plot_analysis

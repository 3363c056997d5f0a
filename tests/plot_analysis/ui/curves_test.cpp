/*
 * Drives the plot window's menu as a user would and checks what regression, Lagrange, smoothing
 * and derivatives do to the curves, the results panel and the table. Each test first gives the
 * desk a series or a tabulated function, then chooses entries by name. Answers to a dialog are set
 * before the entry that opens it is chosen. Most entries are switches, so choosing one again
 * undoes it, and some switch others off. The outcome is read back from the panel, the recorded
 * boxes, the shared table and the printed sheets.
 */
#include <QPainter>

#include "plot_analysis/ui/analysis_desk.h"

namespace velquo::plot_analysis {
namespace {

TEST(Regression, FitsThePointsAndListsItsFigures) {
  AnalysisDesk desk;
  WindowDriver plot = desk.ShowSeries({.Points = {{1, 3}, {2, 5}, {3, 7}}});
  // The shortcut does the same as the entry PlotRegression(0), whose check mark is tested next.
  plot.Press(Qt::Key_L, Qt::ControlModifier);
  EXPECT_TRUE(plot.IsChecked("PlotRegression(0)"));
  EXPECT_EQ(desk.ResultsTitle(), "F(x)  -  Análisis de Regresión  -  Lineal");
  // The points lie on 2x + 1, so the fit is perfect. The closing bar comes from a fourth row that
  // is empty: Results drops empty cells but keeps their row.
  EXPECT_EQ(desk.Results(), "a 2|b 1|r² 1|");
  EXPECT_EQ(plot.Cell("MSFlexGrid1", 0, 0), "a");
  // The heading of the third column carries the number of points used in the fit.
  EXPECT_EQ(plot.Find<QTableView>("MSFlexGrid1").model()->headerData(2, Qt::Horizontal).toString(), "3 Puntos");

  plot.Choose("PlotRegression(0)");
  EXPECT_FALSE(plot.IsVisible("Picture1") || plot.IsChecked("PlotRegression(0)"));
}

TEST(Regression, KeepsAPowerFitWhereTheCurveHasNoValue) {
  AnalysisDesk desk;
  // Eleven rows from -1 to 4 stand 0.5 apart. X = -1, -0.5 and 0 have no logarithm, which leaves 8
  // pairs.
  WindowDriver plot = desk.TabulateAndPlot("x^2+1", "-1", "4", "11");
  plot.Choose("PlotRegression(1)");
  // Warned once that three pairs are left out; the shown range starts below 0, where b x^a has no value.
  EXPECT_EQ(desk.Boxes.size(), 1U);
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::RegressionXOrYNotPositive));
  EXPECT_NEAR(plot.Cell("MSFlexGrid1", 0, 1).toDouble(), 1.29084, 5e-6);
  EXPECT_EQ(plot.Find<QTableView>("MSFlexGrid1").model()->headerData(2, Qt::Horizontal).toString(), "8 Puntos");
  // This table leaves out the same three pairs, yet the fit is renewed without a second warning.
  desk.Tabulate("x^2+2", "-1", "4", "11");
  EXPECT_EQ(desk.Boxes.size(), 1U);
  EXPECT_TRUE(plot.IsChecked("PlotRegression(1)"));

  // Cancelling the warning gives the fit up.
  desk.Tabulate("x", "-1", "4", "11");
  // Set beforehand, because the box opens and has to be answered while Choose is still running.
  desk.AnswerBox(1);
  plot.Choose("PlotRegression(2)");
  EXPECT_FALSE(plot.IsChecked("PlotRegression(2)") || plot.IsVisible("Picture1"));
}

TEST(Regression, RefusesACurveWhoseCoefficientIsBeyondTheRange) {
  AnalysisDesk desk;
  // Through these points the power curve's b is about 1.7E-426.
  WindowDriver plot = desk.ShowSeries(
      {.Points = {{2015, 120}, {2016, 131}, {2017, 139}, {2018, 150}, {2019, 158}, {2020, 167}, {2021, 178}}});
  plot.Choose("PlotRegression(1)");
  // A double reaches down to about 4.9E-324, so this coefficient would turn into 0 and the curve
  // with it. The fit is refused and its switch goes back off.
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::OutOfRange));
  EXPECT_FALSE(plot.IsChecked("PlotRegression(1)") || plot.IsVisible("Picture1"));
}

TEST(Lagrange, RetabulatesALongTableWithSixtyPoints) {
  AnalysisDesk desk;
  WindowDriver plot = desk.TabulateAndPlot("x^2", "0", "9", "100");
  plot.Choose("menuIPLA");
  EXPECT_TRUE(plot.IsChecked("menuIPLA"));
  EXPECT_EQ(desk.Table.RowCount(), 60);
  // The evaluator's own choice of points follows, so that it agrees with the table.
  EXPECT_EQ(desk.Evaluator().Text("Combo2"), "60");
  // Only a table that has grown long again is cut.
  desk.Tabulate("x^2", "0", "9", "100");
  desk.Tabulate("x^2", "0", "9", "100");
  EXPECT_EQ(desk.Table.RowCount(), 60);
  // With the interpolation off the limit is lifted, and the same request gives all 100 rows.
  plot.Choose("menuIPLA");
  desk.Tabulate("x^2", "0", "9", "100");
  EXPECT_EQ(desk.Table.RowCount(), 100);
}

TEST(Smoothing, ReplacesFUntilSwitchedOff) {
  AnalysisDesk desk;
  WindowDriver plot =
      desk.ShowSeries({.Points = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}},
                       .GraphTitle = "Line"});
  // The answer 3 is applied as 4, as the title below shows.
  desk.AnswerBoxWith("3");
  plot.Choose("suavePlot(1)");
  EXPECT_EQ(desk.Boxes.back().InputPreset, "2");
  // Each value is the mean of five rows, the row itself and two on either side, with the end value
  // repeated where rows run out. The first is (1 + 1 + 1 + 2 + 3) / 5 = 1.6 and the last (8 + 9 +
  // 10 + 10 + 10) / 5 = 9.4.
  EXPECT_EQ(desk.Cells(evaluator::Column::Smoothed), "1.6|2.2|3|4|5|6|7|8|8.8|9.4");
  EXPECT_EQ(desk.Table.Titles.GraphTitle, "Line   (smooth B = 4)");
  EXPECT_TRUE(plot.IsChecked("suavePlot(1)") && plot.IsEnabled("muestrafxOrig"));
  // The search works on the smoothed column while it stands in for F, and its heading says so.
  plot.Choose("cerosfunc1(0)");
  EXPECT_EQ(desk.ResultsTitle(), " Función F(x) (smooth)  -  Posibles Ceros");

  // No answer is set this time, because switching off asks nothing.
  plot.Choose("suavePlot(1)");
  EXPECT_EQ(desk.Table.Titles.GraphTitle, "Line");
  // Later readers of F ask the table for its column, so it must point to the original values
  // again.
  EXPECT_EQ(desk.Table.FColumn(), evaluator::Column::F);
  EXPECT_FALSE(plot.IsEnabled("muestrafxOrig"));
}

TEST(Smoothing, RefusesWhatItCannotUse) {
  // Entry, number of rows and answer. A null answer means the table is too short and the question
  // is never asked: 4 rows for method A, 9 for method B. With 5 and 10 rows the question comes,
  // and the answer is what gets refused.
  const std::tuple<const char*, int, const char*> kCases[] = {
      {"suavePlot(0)", 4, nullptr}, {"suavePlot(1)", 9, nullptr}, {"suavePlot(0)", 5, "2,5"}, {"suavePlot(0)", 5, "0"},
      {"suavePlot(0)", 5, "10001"}, {"suavePlot(1)", 10, "6"},    {"suavePlot(1)", 10, "x"},  {"suavePlot(1)", 10, ""},
  };
  for (const auto& [entry, rows, answer] : kCases) {
    // A new desk for each case starts the count of boxes at 0.
    AnalysisDesk desk;
    std::vector<QPointF> points;
    for (int i = 0; i < rows; ++i) points.emplace_back(i, i * i);
    WindowDriver plot = desk.ShowSeries({.Points = points});
    if (answer) desk.AnswerBoxWith(answer);
    plot.Choose(entry);
    // Two boxes are the question and the error after it; one is the error alone.
    EXPECT_EQ(desk.Boxes.size(), answer ? 2U : 1U) << entry << rows;
    EXPECT_FALSE(desk.Table.IsSmoothed()) << entry << rows;
    EXPECT_FALSE(plot.IsChecked(entry));
  }
}

TEST(Smoothing, MethodAGivesWayToLagrange) {
  AnalysisDesk desk;
  WindowDriver plot = desk.ShowSeries({.Points = {{0, 0}, {1, 3}, {2, 6}, {3, 3}, {4, 0}}, .GraphTitle = "T"});
  desk.AnswerBoxWith("2");
  plot.Choose("suavePlot(0)");
  EXPECT_EQ(desk.Table.Titles.GraphTitle, "T   (smooth A = 2)");
  // Row 4 is the last, counted from 0. Its value was 0, so this method moves the end points too.
  EXPECT_NEAR(*desk.Table.Number(4, evaluator::Column::Smoothed), 2.0602, 1e-4);
  // Lagrange and smoothing do not stand together: choosing the first removes the smoothed column
  // and the addition to the title.
  plot.Choose("menuIPLA");
  EXPECT_FALSE(desk.Table.IsSmoothed() || plot.IsChecked("suavePlot(0)"));
  EXPECT_EQ(desk.Table.Titles.GraphTitle, "T");
}

TEST(Smoothing, EscapeStopsALongSmoothingAndLeavesTheTableAsItWas) {
  AnalysisDesk desk;
  std::vector<QPointF> points;
  // So many rows, with the 10000 entered below, keep the smoothing busy well past the 50 ms after
  // which Escape is sent.
  for (int i = 0; i < 6001; ++i) points.emplace_back(i, i % 7);
  WindowDriver plot = desk.ShowSeries({.Points = points, .GraphTitle = "Long"});
  // The handler is set before Choose, which returns only when the smoothing has ended; the key
  // therefore has to come from a timer started inside the box.
  desk.HandleBox([&](WindowDriver& box) {
    box.Find<QLineEdit>("inputtxt").setText("10000");
    box.Press(Qt::Key_Return);
    // Pressed while the passes run.
    QTimer::singleShot(50, &plot.Window(), [&] {
      // sendEvent delivers at once and does not take ownership, so the event can live on the
      // stack.
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, {});
      QApplication::sendEvent(plot.Window().focusWidget(), &escape);
    });
  });
  plot.Choose("suavePlot(0)");
  // Stopping must undo everything: no smoothed column, no check mark and no Command1 left in view.
  // The lines below add the old title and a menu that can be used again.
  EXPECT_FALSE(desk.Table.IsSmoothed() || plot.IsChecked("suavePlot(0)") || plot.IsVisible("Command1"));
  EXPECT_EQ(desk.Table.Titles.GraphTitle, "Long");
  EXPECT_TRUE(plot.IsEnabled("menugrafica"));
}

TEST(Derivative, ShowsOneOrderAtATimeWithItsScale) {
  AnalysisDesk desk;
  // Two rows give one difference, enough for a first derivative but not for a second.
  WindowDriver plot = desk.TabulateAndPlot("x", "0", "1", "2");
  plot.Press(Qt::Key_F2, Qt::ShiftModifier);
  EXPECT_EQ(desk.LastBoxText(), desk.ErrorText(ErrorCode::CannotShowDerivative) +
                                    "2ª Derivada. La Función debe contener al menos 3 Puntos.");
  EXPECT_FALSE(plot.IsChecked("menumderiv(2)") || plot.IsVisible("Text1(0)"));

  desk.Tabulate("x^3", "0", "4", "5");
  plot.Press(Qt::Key_F1, Qt::ShiftModifier);
  EXPECT_TRUE(plot.IsChecked("menumderiv(1)") && plot.IsVisible("Text1(5)") && plot.IsEnabled("menuuderiv"));
  plot.Choose("menumderiv(2)");
  EXPECT_FALSE(plot.IsChecked("menumderiv(1)"));
  // The values 0, 1, 8, 27, 64 differ by 1, 7, 19, 37, and these by 6, 12, 18. The boxes show the
  // lowest and highest of the last set.
  EXPECT_EQ(plot.Text("Text1(0)") + ' ' + plot.Text("Text1(5)"), "6 18");
  plot.Choose("cerosfunc1(1)");
  EXPECT_EQ(desk.ResultsTitle(), "  2ª Derivada de F(x)  -  Posibles Ceros");

  // The graphic integral and a derivative exclude each other, and the test switches in both
  // directions.
  plot.Choose("integralGRAF");
  EXPECT_FALSE(plot.IsChecked("menumderiv(2)") || plot.IsVisible("Text1(0)"));
  plot.Choose("menumderiv(1)");
  EXPECT_FALSE(plot.IsChecked("integralGRAF"));
}

TEST(Derivative, PrintsItsJoinedPointsFinerThanTheChosenStroke) {
  AnalysisDesk desk;
  WindowDriver plot = desk.TabulateAndPlot("x^2", "0", "4", "41");
  // The order matters: the derivative is shown first, the strokes are set next, and printcolor(1)
  // comes last because it prints the plot as it then stands.
  for (const char* entry : {"menumderiv(1)", "menuuderiv", "menuufunc(0)", "PlotTrazo(3)", "printcolor(1)"}) {
    plot.Choose(entry);
  }
  ASSERT_EQ(desk.Printer.Printed.size(), 1U);
  QImage page(1100, 800, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  for (const Sheet::Block& block : desk.Printer.Printed[0].Blocks()) {
    // Blocks of other kinds give a null pointer here and are skipped, so only the drawing reaches
    // the page.
    if (const auto* drawing = std::get_if<Sheet::FixedDrawing>(&block)) drawing->Paint(painter, page.size());
  }
  // Painting ends before the pixels are read below.
  painter.end();
  // Away from the axes and the legends the curves are about as long, so their inked areas compare as their widths do:
  // 15 printer dots for F, 2 for F'.
  // Of the colour's hue, weighed by saturation, as a soft edge is paler.
  const auto inked = [&](evaluator::PlotColorElement element) {
    const int hue = ColourOf(desk.Shell.Settings.PlotColorTable, element).hue();
    double ink = 0;
    for (int y = 0; y < page.height(); ++y) {
      // Only the middle of the page is scanned, columns 330 to 769 of 1100.
      for (int x = page.width() * 3 / 10; x < page.width() * 7 / 10; ++x) {
        const QColor colour = page.pixelColor(x, y);
        // White and grey have a saturation of 0 and so add nothing, whatever their hue is compared
        // with.
        if (std::abs(colour.hue() - hue) < 20) ink += colour.saturationF();
      }
    }
    return ink;
  };
  const double f = inked(evaluator::PlotColorElement::F);
  const double derivative = inked(evaluator::PlotColorElement::Derivative);
  // Without this check a derivative that was not drawn at all would pass the comparison below.
  EXPECT_GT(derivative, 0);
  // The widths stand at 7.5 to 1; asking for only 3 to 1 leaves room for soft edges and for curves
  // of unequal length.
  EXPECT_GT(f, 3 * derivative);
}

}  // namespace
}  // namespace velquo::plot_analysis

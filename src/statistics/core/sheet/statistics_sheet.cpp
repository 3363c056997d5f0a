/*
 * Lays out the printed statistics: first the rows of data, with X and Y side by side, then the
 * results blocks that have content. Each part is placed by fixed columns, and the page head is
 * changed between the two parts.
 */
#include "statistics/core/sheet/statistics_sheet.h"

#include <algorithm>

#include "shell/core/sheets.h"
#include "texts/calculator.h"
#include "texts/statistics.h"

namespace velquo::statistics {
namespace {

constexpr int kTitleColumn = 10;
constexpr int kXColumn = 10;
constexpr int kYColumn = 42;
constexpr int kValueColumn = 55;

QString DataEntry(const Locale& locale, const char* name, std::size_t index, double value) {
  // Rows count from 0 in the store but from 1 on paper, so index 0 of X prints as "X1 = ".
  return name + QString::number(index + 1) + " = " + locale.Numbers.Text(value);
}

void AddResults(Sheet& sheet, const std::vector<ResultLine>& lines) {
  for (const ResultLine& line : lines) {
    sheet.Line({{kTitleColumn, line.Label}, {kValueColumn, " =   " + line.Value}});
  }
  sheet.Blank();
}

}  // namespace

Sheet StatisticsSheet(const Locale& locale, std::span<const double> x, std::span<const double> y,
                      const StatisticsResults& results) {
  Sheet head = RunningPageHeader(locale, locale.Text(Txt::CalcPrintBanner));
  head.SetFont(SansFont(10)).Line(kTitleColumn, locale.Text(Txt::StatDataTableTitle)).Blank(2);

  Sheet sheet;
  sheet.SetPageHead(head);
  const std::size_t rows = std::max(x.size(), y.size());
  for (std::size_t i = 0; i < rows; ++i) {
    std::vector<SheetItem> line;
    if (i < x.size()) line.push_back({kXColumn, DataEntry(locale, "X", i, x[i])});
    if (i < y.size()) line.push_back({kYColumn, DataEntry(locale, "Y", i, y[i])});
    sheet.Line(std::move(line));
  }
  sheet.Blank();
  // The empty head takes the place of the data table's before the new page begins, so that the
  // results do not stand under the data title.
  sheet.SetPageHead(Sheet());
  sheet.NewPage().Blank(2).Line(kTitleColumn, locale.Text(Txt::StatResultsTableTitle)).Blank(2);
  if (!results.X.empty()) AddResults(sheet, results.X);
  if (!results.Y.empty()) AddResults(sheet, results.Y);
  // The model line and the regression block depend on the pairs block, not on their own content.
  if (!results.Pairs.empty()) {
    AddResults(sheet, results.Pairs);
    sheet.Line(kTitleColumn, results.Model).Blank();
    AddResults(sheet, results.Regression);
  }
  return sheet;
}

}  // namespace velquo::statistics

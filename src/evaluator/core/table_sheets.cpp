/*
 * Lays out two printouts as sheets: the rows of a values table and the findings of an analysis.
 * Both put titles above a column heading, and send heading and rows through the same column
 * positions, so that they line up.
 */
#include "evaluator/core/table_sheets.h"

#include "shell/core/sheets.h"
#include "texts/common.h"
#include "texts/plotter.h"

namespace velquo::evaluator {
namespace {

constexpr int kIndent = 10;

using PrintColumns = std::array<int, 4>;
constexpr PrintColumns kValueColumns = {kIndent, 20, 50, 80};
constexpr PrintColumns kResultColumns = {kIndent, 35, 65, 90};

std::vector<SheetItem> InColumns(const PrintColumns& columns, const ResultsTable::Row& cells) {
  std::vector<SheetItem> items;
  // An empty cell is left out, but the cells after it keep their own columns.
  for (size_t i = 0; i < cells.size(); ++i) {
    if (!cells[i].isEmpty()) items.push_back({columns[i], cells[i]});
  }
  return items;
}

}  // namespace

Sheet ValuesTableSheet(const Locale& locale, const ValuesTable& table, const Listing& listing) {
  Sheet sheet;
  sheet.SetPageHead(RunningPageHeader(locale, locale.Text(listing.Banner)));
  sheet.Line(kIndent, listing.TitleF).Blank(2);
  if (listing.WithG) sheet.Line(kIndent, listing.TitleG).Blank(2);
  sheet.Line(kIndent, locale.Text(Txt::TableOfValues)).Blank(2);

  // Blanking G here drops it from the heading as well as from the rows.
  const auto line = [&listing](const QString& index, const QString& x, const QString& f, const QString& g) {
    return InColumns(kValueColumns, {index, x, f, listing.WithG ? g : QString()});
  };
  sheet.TableHeading(Sheet().Line(line(locale.Text(Txt::Index), listing.HeadingX, listing.HeadingF, "G(x)")).Blank());
  // The listing's count rules, not the table's. A row beyond the table's cells prints just its
  // index.
  for (int row = 0; row < listing.RowCount; ++row) {
    const auto cell = [&](Column column) { return table.Text(row, column, locale.Numbers); };
    // The table counts rows from 0, the printout from 1. `Column::F` is read, not `FColumn()`, so
    // a smoothing does not change the list.
    sheet.Line(line(locale.Numbers.Text(row + 1, "0000"), cell(Column::X), cell(Column::F), cell(Column::G)));
  }
  return sheet;
}

Sheet ResultsTableSheet(const Locale& locale, const QString& graphTitle, const ResultsTable& results) {
  Sheet sheet;
  sheet.SetPageHead(RunningPageHeader(locale, locale.Text(Txt::PlotBanner), {.BlankLinesBelow = 3}));
  sheet.Line(kIndent, graphTitle).Blank(2).Line(kIndent, results.Title).Blank();
  sheet.TableHeading(Sheet().Blank().Line(InColumns(kResultColumns, results.Headings)).Blank());
  for (const ResultsTable::Row& row : results.Rows) sheet.Line(InColumns(kResultColumns, row));
  return sheet;
}

}  // namespace velquo::evaluator

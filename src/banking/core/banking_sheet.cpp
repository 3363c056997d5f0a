/*
 * Lays out a bank calculation as a printable sheet. ResultsSheet writes the page heads, the title,
 * the inputs and then the results, and AppendTable adds a table to a sheet that the caller already
 * has. Both place text on the same column grid, and the figures arrive ready to print, so nothing
 * is calculated here.
 */
#include "banking/core/banking_sheet.h"

#include "shell/core/sheets.h"
#include "texts/banking.h"

namespace velquo::banking {
namespace {

// Captions start at 10 and figures at 30. Table column n starts at 10 + 20n, so the fourth, n = 3,
// is at 70.
constexpr int kLeftColumn = 10;
constexpr int kColumnPitch = 20;
constexpr PageHeadLayout kFirstPageHead = {.PageColumn = 160};
constexpr double kUnitPoints = 7;

// The type's value less one is the index, so the values must run from 1 to 3 in the order of the
// titles. A new type needs a title here, or the index leaves the array.
Phrase SheetTitle(BankOperationType type) {
  constexpr Phrase kTitles[] = {Txt::BankDepositSheetTitle, Txt::BankPlanSheetTitle, Txt::BankLoanSheetTitle};
  return kTitles[static_cast<int>(type) - 1];
}

SheetItem Figure(const QString& value) { return {kLeftColumn + kColumnPitch, "=  " + value}; }

// Takes the text from a callback, so headings and rows share one placement and stay aligned.
std::vector<SheetItem> TableLine(const ResultTable& table, const auto& textOfColumn) {
  std::vector<SheetItem> items;
  for (int column = 0; column < table.ColumnCount(); ++column) {
    items.push_back({kLeftColumn + column * kColumnPitch, textOfColumn(column)});
  }
  return items;
}

}  // namespace

Sheet ResultsSheet(const BankOperation& operation, const BankResults& results, const Locale& locale) {
  Sheet sheet;
  const auto addLine = [&](const QString& caption, const QString& value) {
    sheet.Line({{kLeftColumn, caption}, Figure(value)});
  };
  const QString banner = locale.Text(Txt::BankPrintBanner);
  // The header goes in twice: once as the opening lines, with its own page column, and once as the
  // page head, with the default layout.
  sheet.Append(RunningPageHeader(locale, banner, kFirstPageHead)).SetPageHead(RunningPageHeader(locale, banner));
  sheet.Line(kLeftColumn, locale.Text(SheetTitle(operation.Type))).Blank();

  addLine(locale.Text(Txt::BankCapital), operation.Capital);
  addLine(InterestCaption(locale), operation.Interest);
  // Built by hand because addLine takes a single caption, while the unit follows this one in a
  // smaller font.
  sheet.Line(
      {{kLeftColumn, locale.Text(Txt::BankTerm) + ' '},
       {kAdjoining, locale.Text(operation.TermInMonths ? Txt::BankInMonths : Txt::BankInYears), SansFont(kUnitPoints)},
       Figure(operation.Term)});
  if (operation.Type == BankOperationType::SavingsPlan) {
    addLine(locale.Text(Txt::BankContribution), operation.Contribution);
    addLine(locale.Text(Txt::BankIncrease), operation.Increase);
  }
  sheet.Blank();

  if (operation.Type == BankOperationType::Loan) addLine(locale.Text(Txt::BankMonthlyPayment), results.MonthlyPayment);
  addLine(locale.Text(Txt::BankFinalCapital), results.Total);
  addLine(locale.Text(Txt::BankInterest), results.Interest);
  sheet.Blank(2);
  return sheet;
}

void AppendTable(Sheet& sheet, const ResultTable& table, const Locale& locale) {
  const auto header = [&](int column) { return locale.Text(table.Header(column)); };
  // The heading is a sheet of its own, handed over apart from the rows. A table without rows still
  // gets it.
  sheet.TableHeading(Sheet().Line(TableLine(table, header)).Blank());
  for (int row = 0; row < table.RowCount(); ++row) {
    sheet.Line(TableLine(table, [&](int column) { return table.Cell(row, column); }));
  }
}

}  // namespace velquo::banking

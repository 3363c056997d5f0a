/*
 * Lays out two printed sheets: the matrices with their operation, value and note, and a linear
 * system with its solutions. Both are built from top to bottom by chained calls on a Sheet, so the
 * order of the calls is the order on paper. Cells, operation and value arrive as finished text and
 * are printed as they come, while the solutions are numbers and take their form from the locale.
 * In the matrix sheet one field width is worked out first and shared by A, B and C, so that their
 * columns line up.
 */
#include "matrices/core/sheets.h"

#include <algorithm>

#include "platform/sheet/pages.h"
#include "shell/core/sheets.h"
#include "texts/calculator.h"
#include "texts/common.h"
#include "texts/matrices.h"

namespace velquo::matrices {
namespace {

constexpr int kTitleColumn = 8;
constexpr int kRowColumn = 10;
constexpr int kFieldPadding = 4;
constexpr double kTitlePoints = 14;
constexpr double kNotePoints = 12;
// The place of C in MatricesSheetContent::Matrices. C alone carries the operation in its title and
// can have the note below it.
constexpr int kResult = 2;

// The added lines of a result, a little smaller than the result and at the same edge.
void AddNote(Sheet& sheet, const QString& note) {
  // Leaves before the font is set, so an empty note changes nothing on the sheet.
  if (note.isEmpty()) return;
  sheet.SetFont(SansFont(kTitlePoints));
  for (const QString& line : note.split('\n')) {
    sheet.Line({{.Column = kTitleColumn, .Text = line, .Font = SansFont(kNotePoints)}});
  }
}

// Measures the matrices that are not printed as well. A longest cell of 5 characters gives fields
// of 9.
int FieldWidth(const MatricesSheetContent& content) {
  qsizetype longest = 0;
  for (const PrintedMatrix& matrix : content.Matrices) {
    for (int row = 0; row < matrix.Cells.Rows(); ++row) {
      for (int column = 0; column < matrix.Cells.Columns(); ++column) {
        longest = std::max(longest, matrix.Cells(row, column).size());
      }
    }
  }
  return kFieldPadding + static_cast<int>(longest);
}

void AddMatrixRows(const Locale& locale, Sheet& sheet, const TextMatrix& cells, int width) {
  const SheetFont font = MonoFont(8);
  // The + 1 counts the column kRowColumn itself: 80 columns and a width of 9 give (80 - 10 + 1) /
  // 9 = 7 fields. At least one field is kept, as a step of 0 would never end the loop below.
  const int fieldsPerBlock = std::max(1, (ColumnsOnPage(font) - kRowColumn + 1) / width);
  sheet.SetFont(font);
  for (int first = 0; first < cells.Columns(); first += fieldsPerBlock) {
    const int end = std::min(cells.Columns(), first + fieldsPerBlock);
    // Only a matrix cut into blocks gets these headings. With 7 fields and 10 columns they read 1
    // to 7 and 8 to 10: `end` is exclusive from 0, which makes it the last column counted from 1.
    if (fieldsPerBlock < cells.Columns()) {
      if (first > 0) sheet.Blank();
      sheet.Line(kRowColumn, locale.Text(Txt::MatColumnsFromTo).arg(first + 1).arg(end));
    }
    for (int row = 0; row < cells.Rows(); ++row) {
      QString line;
      for (int column = first; column < end; ++column) line += cells(row, column).rightJustified(width);
      sheet.Line(kRowColumn, line);
    }
  }
}

}  // namespace

Sheet MatricesSheet(const Locale& locale, const MatricesSheetContent& content) {
  Sheet head = RunningPageHeader(locale, locale.Text(Txt::MatPrintBanner), {.BannerColumn = 19, .BlankLinesBelow = 0});
  head.SetFont(MonoFont(10)).Blank(2).Line(kRowColumn, locale.Text(Txt::MatPrintTitle)).Blank();
  Sheet sheet;
  sheet.SetPageHead(head);
  const int width = FieldWidth(content);
  // Without a value the note speaks of C, and stands under it; otherwise under the value.
  bool noteUnderC = false;
  for (int index = 0; index < std::ssize(content.Matrices); ++index) {
    const PrintedMatrix& matrix = content.Matrices[index];
    if (!matrix.IsShown) continue;
    QString title = locale.Text(Txt::MatMatrix) + ' ' + matrix.Tag;
    if (index == kResult && !content.Value) title = locale.WithColon(title) + "   " + content.Operation;
    sheet.SetFont(SansFont(14)).Line(kTitleColumn, title).Blank();
    AddMatrixRows(locale, sheet, matrix.Cells, width);
    if (index == kResult && !content.Value && !content.Note.isEmpty()) {
      AddNote(sheet.Blank(), content.Note);
      noteUnderC = true;
    }
    sheet.Blank(2);
  }
  sheet.Blank(2).SetFont(SansFont(14));
  if (content.Value) sheet.Line(kTitleColumn, content.Operation + " = " + *content.Value);
  // Also reached when there is no value and C is left out, so that the note is still printed.
  if (!noteUnderC) AddNote(sheet, content.Note);
  return sheet;
}

Sheet LinearSystemSheet(const Locale& locale, const TextMatrix& cells, const std::vector<double>& unknowns,
                        const QString& note) {
  // The constant of a row stands in column `order`, so `cells` must have one column more than
  // rows.
  const int order = cells.Rows();
  Sheet sheet;
  sheet.Blank(2).SetFont(SansFont(7)).Line(14, locale.Text(Txt::CalcPrintBanner)).Blank(3);
  sheet.SetFont(SansFont(18)).Line(6, locale.Text(Txt::MatSystemSheetTitle)).Blank();
  sheet.SetFont(SansFont(14));
  for (const char* form : {"A11·X1 + A12·X2 + .... + A1n·Xn  =  K1", "A21·X1 + A22·X2 + .... + A2n·Xn  =  K2",
                           "    ..............................    ", "An1·X1 + An2·X2 + .... + Ann·Xn  =  Kn"}) {
    sheet.Line(kTitleColumn, form).Blank();
  }
  sheet.SetFont(SansFont(12)).Blank();
  for (int row = 0; row < order; ++row) {
    const QString equation = QString::number(row + 1);
    for (int column = 0; column < order; ++column) {
      // The comma keeps the indices apart: A1,12 and A11,2 would otherwise both read A112.
      sheet.Line(kRowColumn, 'A' + equation + ',' + QString::number(column + 1) + " = " + cells(row, column));
    }
    sheet.Line(kRowColumn, 'K' + equation + " = " + cells(row, order));
  }
  sheet.Blank().SetFont(SansFont(14)).Line(kTitleColumn, locale.Text(Txt::MatSolutions)).Blank();
  for (int index = 0; index < std::ssize(unknowns); ++index) {
    sheet.Line(kTitleColumn, 'X' + QString::number(index + 1) + " = " + locale.Numbers.Text(unknowns[index]));
  }
  if (!note.isEmpty()) AddNote(sheet.Blank(), note);
  return sheet;
}

}  // namespace velquo::matrices

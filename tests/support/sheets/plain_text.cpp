/*
 * Turns a sheet into text by paginating it on its standard paper and padding each row's runs out
 * to their columns.
 */
#include "support/sheets/plain_text.h"

#include "platform/sheet/pages.h"

namespace velquo {
namespace {

QString RowText(const TextRow& row) {
  QString text;
  for (const TextRun& run : row.Runs) {
    if (run.Column != kAdjoining) {
      // Narrow letters can outnumber the columns that they take.
      if (text.size() >= run.Column) text += ' ';
      // Columns count from 1: after "ab", a run at column 5 needs padding to four characters.
      // Longer text stays whole, as leftJustified does not truncate by default.
      text = text.leftJustified(run.Column - 1);
    }
    text += run.Text;
  }
  return text;
}

}  // namespace

QString PlainText(const Sheet& sheet) {
  QStringList pages;
  for (const SheetPage& page : Paginate(sheet, StandardPaper(sheet))) {
    QString& text = pages.emplace_back();
    for (const TextRow& row : page.Rows) text += RowText(row) + '\n';
  }
  return pages.join('\f');
}

// The "\f" before a later page's first row is whitespace to simplified(), so page breaks leave no
// trace.
QStringList PlainLines(const Sheet& sheet) {
  QStringList lines;
  for (const QString& line : PlainText(sheet).split('\n')) {
    if (const QString words = line.simplified(); !words.isEmpty()) lines << words;
  }
  return lines;
}

}  // namespace velquo

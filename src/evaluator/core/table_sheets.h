#pragma once

#include <array>
#include <vector>

#include <QString>

#include "evaluator/core/values_table.h"
#include "platform/core/locale.h"
#include "platform/sheet/sheet.h"

namespace velquo::evaluator {

// What a printout says about the rows that it lists.
struct Listing {
  Phrase Banner;
  QString TitleF;
  QString TitleG;
  QString HeadingX = "X";
  QString HeadingF = "F(x)";
  int RowCount = 0;
  bool WithG = false;
};

// X, F(x) as it was tabulated, and perhaps G(x).
Sheet ValuesTableSheet(const Locale& locale, const ValuesTable& table, const Listing& listing);

// The findings of an analysis.
struct ResultsTable {
  using Row = std::array<QString, 4>;

  QString Title;
  Row Headings;
  std::vector<Row> Rows;
};

Sheet ResultsTableSheet(const Locale& locale, const QString& graphTitle, const ResultsTable& results);

}  // namespace velquo::evaluator

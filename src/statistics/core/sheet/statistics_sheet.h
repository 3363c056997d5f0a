#pragma once

#include <span>
#include <vector>

#include "platform/core/locale.h"
#include "platform/sheet/sheet.h"

namespace velquo::statistics {

// One figure of the results table, as the calculator's key showed it.
struct ResultLine {
  QString Label;
  QString Value;
};

// Each block is left out when it is empty. The model line stands between the two blocks of the pairs.
struct StatisticsResults {
  std::vector<ResultLine> X;
  std::vector<ResultLine> Y;
  std::vector<ResultLine> Pairs;
  QString Model;
  std::vector<ResultLine> Regression;
};

// The data table, with a running head on every page, then the results on a page of their own.
Sheet StatisticsSheet(const Locale& locale, std::span<const double> x, std::span<const double> y,
                      const StatisticsResults& results);

}  // namespace velquo::statistics

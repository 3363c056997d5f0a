#pragma once

#include <vector>

#include "lottery/core/draws.h"
#include "shell/core/tool_links.h"

namespace velquo::lottery {

enum class DrawSeries { SixNumbers, WithComplementary, Complementary, Refunds };

QString SeriesCaption(DrawSeries series, const Locale& locale);

struct DrawFrequencies {
  const NumberCounts& Of(DrawSeries series) const { return DrawNumberCounts[static_cast<int>(series)]; }

  // The refund digit 0 is counted as 10.
  std::array<NumberCounts, 4> DrawNumberCounts{};
  int DrawCount = 0;
};

DrawFrequencies CountDrawFrequencies(const DrawsDatabase& database, Game game);

enum class FrequencyOrder { ByNumber, Ascending, Descending };

struct FrequencyRow {
  int Number;
  QString Count;
  // Of all the numbers' appearances.
  QString Percentage;
};

std::vector<FrequencyRow> FrequencyTable(const NumberCounts& counts, FrequencyOrder order, NumberFormat format);

// The two lines that open a report: the game, and how many draws it has.
QString ReportHeader(Game game, int drawCount, const Locale& locale);

// The main numbers of the game's draws, from the most frequent or from the least.
QString FrequencyReport(const DrawsDatabase& database, Game game, FrequencyOrder order, const Locale& locale);

PlotSeries BetsChart(const NumberCounts& counts, Phrase title, const Locale& locale);
PlotSeries DrawsChart(const DrawsDatabase& database, Game game, DrawSeries series, const Locale& locale);

}  // namespace velquo::lottery

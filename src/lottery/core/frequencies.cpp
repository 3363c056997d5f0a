/*
 * Turns past draws into counts per number, and counts into tables, text reports and bar charts.
 * The report and the draw chart both begin with CountDrawFrequencies, which goes through the whole
 * database on each call and keeps nothing between calls. Tables and charts then read the counts
 * from slot 1 up, because slot 0 stands for no number.
 */
#include "lottery/core/frequencies.h"

#include <algorithm>
#include <numeric>

#include "texts/common.h"
#include "texts/lottery.h"

namespace velquo::lottery {
namespace {

constexpr int kRefundDigits = 10;

PlotSeries BarChart(const NumberCounts& counts, int lastNumber, const QString& title, const Locale& locale) {
  PlotSeries chart{.GraphTitle = title,
                   .GraphXTitle = locale.Text(Txt::Number),
                   .GraphYTitle = locale.Text(Txt::FrequencyShort),
                   .AsBars = true,
                   .Decimals = 0,
                   .IntervalStart = "0",
                   .IntervalEnd = QString::number(lastNumber)};
  // The axis starts at 0 but the bars start at 1. `lastNumber` may be at most kHighestNumber, the
  // last slot of the counts.
  for (int number = 1; number <= lastNumber; ++number) chart.Points.emplace_back(number, counts[number]);
  return chart;
}

}  // namespace

QString SeriesCaption(DrawSeries series, const Locale& locale) {
  // Indexed by the value of DrawSeries, so the phrases must keep the order of its enumerators.
  constexpr Phrase kNames[] = {Txt::LottoSixNumbers, Txt::LottoSixAndComplementary, Txt::LottoComplementaryOnly,
                               Txt::LottoRefunds};
  return ' ' + locale.Text(kNames[static_cast<int>(series)]);
}

DrawFrequencies CountDrawFrequencies(const DrawsDatabase& database, Game game) {
  DrawFrequencies frequencies;
  // The names bind to the four arrays by position. They must follow DrawSeries, since Of() picks
  // an array by the enumerator's value.
  auto& [sixNumbers, withComplementary, complementary, refunds] = frequencies.DrawNumberCounts;
  for (const Draw& draw : database.Draws()) {
    if (!draw.BelongsTo(game)) continue;
    ++frequencies.DrawCount;
    AddToCounts(sixNumbers, draw.Numbers);
    ++complementary[draw.Complementary];
    // Slot 10 keeps the digit 0 visible, as charts leave slot 0 out. A draw without a refund adds
    // nothing here but still counts in DrawCount.
    if (draw.Refund) ++refunds[*draw.Refund == 0 ? kRefundDigits : *draw.Refund];
  }
  // Summed slot by slot after the loop: a number drawn 12 times among the six and 3 times as the
  // complementary gets 15.
  std::ranges::transform(sixNumbers, complementary, withComplementary.begin(), std::plus());
  return frequencies;
}

std::vector<FrequencyRow> FrequencyTable(const NumberCounts& counts, FrequencyOrder order, NumberFormat format) {
  std::vector<int> numbers = kAllNumbers.Ascending();
  const auto countOf = [&counts](int number) { return counts[number]; };
  // The sorts are stable, so numbers with equal counts stay in ascending order. ByNumber passes
  // both tests and keeps the order of the numbers.
  if (order == FrequencyOrder::Ascending) std::ranges::stable_sort(numbers, std::less(), countOf);
  if (order == FrequencyOrder::Descending) std::ranges::stable_sort(numbers, std::greater(), countOf);

  // The total is of appearances, not of draws. A hundred draws of six numbers make 600, so a
  // number that came up 15 times gets 2.50.
  const double total = std::accumulate(counts.begin() + 1, counts.end(), 0.0);
  std::vector<FrequencyRow> rows;
  for (const int number : numbers) {
    // With no appearances at all, every row shows zero instead of the result of 0 / 0.
    const double percentage = total == 0 ? 0 : counts[number] * 100.0 / total;
    rows.push_back({number, QString::number(counts[number]), format.Text(percentage, "0.00")});
  }
  return rows;
}

QString ReportHeader(Game game, int drawCount, const Locale& locale) {
  return locale.Text(Txt::LottoStatisticsOf) + GameCaption(game, locale) + '\n' + QString::number(drawCount) + ' ' +
         locale.Text(Txt::LottoDrawsInDatabase);
}

QString FrequencyReport(const DrawsDatabase& database, Game game, FrequencyOrder order, const Locale& locale) {
  const DrawFrequencies frequencies = CountDrawFrequencies(database, game);
  const Phrase title = order == FrequencyOrder::Descending ? Txt::LottoMostFrequent : Txt::LottoLeastFrequent;
  QString report = ReportHeader(game, frequencies.DrawCount, locale) + '\n' +
                   locale.Text(Txt::LottoComplementaryExcluded) + "\n\n" + locale.Text(title) + "\n\n";
  for (const FrequencyRow& row : FrequencyTable(frequencies.Of(DrawSeries::SixNumbers), order, locale.Numbers)) {
    report += QString::number(row.Number).rightJustified(2) + "  " + locale.Text(Txt::LottoHasAppeared) + ' ' +
              row.Count + ' ' + locale.Text(Txt::LottoTimes) + "  ( " + row.Percentage + " % )\n";
  }
  return report;
}

PlotSeries BetsChart(const NumberCounts& counts, Phrase title, const Locale& locale) {
  return BarChart(counts, kHighestNumber, locale.Text(title), locale);
}

PlotSeries DrawsChart(const DrawsDatabase& database, Game game, DrawSeries series, const Locale& locale) {
  const QString title = locale.WithColon("DataBase Loto") + ' ' + GameCaption(game, locale) + "  (" +
                        SeriesCaption(series, locale) + " )";
  // Refunds fill slots 1 to 10 only, so their chart ends there instead of trailing 39 empty bars.
  const int lastNumber = series == DrawSeries::Refunds ? kRefundDigits : kHighestNumber;
  return BarChart(CountDrawFrequencies(database, game).Of(series), lastNumber, title, locale);
}

}  // namespace velquo::lottery

/*
 * Compares one bet with the stored draws and writes up the wins. Advance works through one stretch
 * of rows per call and keeps its place in drawsSeen_, so it is called again until IsComplete
 * holds. A win is kept as a row index and a prize; Report turns these into text, with a tally by
 * prize from Summary and a dated list from Details. A report made before the last stretch covers
 * just the draws seen so far.
 */
#include "lottery/core/analysis.h"

#include <algorithm>

#include "lottery/core/frequencies.h"
#include "lottery/core/prize_table.h"
#include "texts/lottery.h"

namespace velquo::lottery {
namespace {

constexpr int kDrawsInStretch = 4096;
constexpr int kFewestWinningHits = 3;
// Indexed by Prize, so the order must match that enum.
constexpr std::array kPrizeNames = {"3", "4", "5", "5C", "6", "6C"};

}  // namespace

void BetAnalysis::Advance() {
  // Five numbers are played with each of the other 44, so the best of those bets has one hit more.
  const int freeHits = bet_.Size() == kSmallestBet ? 1 : 0;
  // Rows of other games also use up the stretch: 10000 rows take three calls, which end at 4096,
  // 8192 and 10000.
  const int end = std::min(drawsSeen_ + kDrawsInStretch, database_.Count());
  for (int row = drawsSeen_; row < end; ++row) {
    const Draw& draw = database_.Draws()[row];
    if (!draw.BelongsTo(game_)) continue;
    ++drawCount_;
    const int hits = bet_.SharedWith(draw.Numbers) + freeHits;
    // For a five-number bet, two shared numbers already make three hits here.
    if (hits >= kFewestWinningHits) wins_.push_back({row, PrizeFor(hits, bet_.Has(draw.Complementary))});
  }
  drawsSeen_ = end;
}

QString BetAnalysis::Report(ReportForm form, const Locale& locale) const {
  QString report = form.HasHeader ? ReportHeader(game_, drawCount_, locale) : QString();
  report += "\n\n" + locale.WithColon(Txt::LottoAnalysingBet) + " \n\n";
  for (const int number : bet_.Ascending()) report += QString::number(number) + "  ";
  report += "\n\n" + locale.Text(Txt::LottoWonOn) + ' ' + QString::number(wins_.size()) + ' ' +
            locale.Text(Txt::LottoOccasions) + "\n(" + locale.Text(Txt::LottoRefundExcluded) + ")\n";
  return report + Summary(locale) + (form.IsExpress ? QString() : Details(locale)) + '\n';
}

// Expects at least three hits, which Advance ensures; whatever is not 3, 4 or 5 counts as six.
BetAnalysis::Prize BetAnalysis::PrizeFor(int hits, bool hasComplementary) {
  if (hits == 3) return Prize::Three;
  if (hits == 4) return Prize::Four;
  if (hits == 5) return hasComplementary ? Prize::FiveAndComplementary : Prize::Five;
  return hasComplementary ? Prize::SixAndComplementary : Prize::Six;
}

QString BetAnalysis::Summary(const Locale& locale) const {
  std::array<int, kPrizeNames.size()> tally{};
  for (const Win& win : wins_) ++tally[static_cast<int>(win.Category)];
  QString summary;
  for (std::size_t prize = 0; prize < tally.size(); ++prize) {
    if (tally[prize] == 0) continue;
    summary += QString("\n %1 %2 %3 %4.")
                   .arg(kPrizeNames[prize], locale.Text(Txt::LottoHitsIn), QString::number(tally[prize]),
                        locale.Text(Txt::LottoDraws));
  }
  return summary;
}

QString BetAnalysis::Details(const Locale& locale) const {
  QString listing;
  for (const Win& win : wins_) {
    // Wins of five hits or more stand out by a blank line on either side.
    const QString settingOff = win.Category >= Prize::Five ? "\n" : "";
    listing += settingOff + kPrizeNames[static_cast<int>(win.Category)] + ' ' + locale.Text(Txt::LottoHitsInDrawOf) +
               ' ' + database_.DayOf(win.Row, locale) + '\n' + settingOff;
  }
  const bool hasTable = !wins_.empty() && bet_.Size() != kDrawSize;
  return "\n\n" + listing + "\n\n" + (hasTable ? MultipleBetPrizeTable(bet_.Size(), locale) : QString());
}

}  // namespace velquo::lottery

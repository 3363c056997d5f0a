/*
 * Keeps the selected bets together with a count of how often each number occurs in them. Add and
 * Remove change both in step and set BetsModified, while Cell gives the text of one row and column
 * for the bets file and the printed sheet.
 */
#include "lottery/core/bet_list.h"

#include <algorithm>
#include <cmath>

namespace velquo::lottery {

QString DateText(QDate date) { return date.toString(u"dd/MM/yyyy"); }

int BetList::FreePlaces() const { return std::max(0, kMaxSelectedBets - SelectedBetCount()); }

QString BetList::Cell(int row, int column) const {
  if (row >= SelectedBetCount()) return {};
  if (column == kBetIdColumn) return QString::number(row + 1);
  if (column == kBetDateColumn) return Bets[row].Date;
  const std::vector<int> numbers = Bets[row].Numbers.Ascending();
  const int position = column - kFirstBetNumberColumn;
  // A bet shorter than the largest leaves its last cells empty.
  return position < std::ssize(numbers) ? QString::number(numbers[position]) : QString();
}

void BetList::Add(NumberSet numbers, QDate date) {
  Bets.push_back({DateText(date), numbers});
  AddToCounts(SelectedBetsNumberCount, numbers);
  BetsModified = true;
}

void BetList::Remove(int firstRow, int lastRow) {
  // Runs from the last row down, because erasing shifts the rows behind: with five bets, Remove(2,
  // 99) erases rows 4, 3 and 2.
  for (int row = std::min(lastRow, SelectedBetCount() - 1); row >= std::max(firstRow, 0); --row) {
    AddToCounts(SelectedBetsNumberCount, Bets[row].Numbers, -1);
    Bets.erase(Bets.begin() + row);
    BetsModified = true;
  }
}

std::optional<int> ReadBetCount(const QString& answer, int most, NumberFormat format) {
  const std::optional<double> count = format.Parse(answer);
  // "0,100" parses as a hundred where the comma groups thousands, but nobody means that.
  if (!count || *count != LeadingNumber(answer)) return std::nullopt;
  if (*count != std::floor(*count) || *count < 0 || *count > most) return std::nullopt;
  return static_cast<int>(*count);
}

}  // namespace velquo::lottery

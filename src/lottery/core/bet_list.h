#pragma once

#include <vector>

#include <QDate>
#include <QString>

#include "lottery/core/numbers.h"
#include "platform/core/number_format.h"

namespace velquo::lottery {

inline constexpr int kMaxSelectedBets = 500;

// The cells of a listed bet: its running number, its date, and one for each number that a bet can have.
inline constexpr int kBetIdColumn = 0;
inline constexpr int kBetDateColumn = 1;
inline constexpr int kFirstBetNumberColumn = 2;
inline constexpr int kBetColumnCount = kFirstBetNumberColumn + kLargestBet;

// "dd/mm/yyyy".
QString DateText(QDate date);

struct ListedBet {
  QString Date;
  NumberSet Numbers;

  bool operator==(const ListedBet&) const = default;
};

// The bets that the user has selected.
struct BetList {
  int SelectedBetCount() const { return static_cast<int>(Bets.size()); }
  int FreePlaces() const;
  QString Cell(int row, int column) const;

  void Add(NumberSet numbers, QDate date);
  // Rows beyond the last bet are ignored.
  void Remove(int firstRow, int lastRow);

  std::vector<ListedBet> Bets;
  // Not worked out from `Bets`, because a file brings counts of its own.
  NumberCounts SelectedBetsNumberCount{};
  bool BetsModified = false;
};

// How many bets `answer` asks for; nothing unless it is a whole number from 0 to `most`.
std::optional<int> ReadBetCount(const QString& answer, int most, NumberFormat format);

}  // namespace velquo::lottery

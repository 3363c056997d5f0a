#include "lottery/core/bets_file.h"

#include <limits>

#include "platform/core/record_file.h"

namespace velquo::lottery {
namespace {

constexpr int kLargestCount = std::numeric_limits<int>::max();

ListedBet ReadBet(RecordReader& reader) {
  reader.Item();  // The running number follows from the bet's place.
  ListedBet bet{.Date = reader.Item().Text};
  for (int position = 0; position < kLargestBet; ++position) {
    const QString cell = reader.Item().Text.trimmed();
    if (cell.isEmpty()) continue;
    const int number = cell.toInt();
    if (number < 1 || number > kHighestNumber) throw FileError("a bet has a number that is not on the board");
    if (bet.Numbers.Has(number)) throw FileError("a bet repeats a number");
    bet.Numbers.Insert(number);
  }
  if (!IsBetSize(bet.Numbers.Size())) throw FileError("a bet has too few numbers");
  return bet;
}

}  // namespace

BetList ReadBetsFile(const QString& path) {
  RecordReader reader = RecordReader::FromFile(path);
  BetList list;
  for (int left = reader.Integer(0, kLargestCount); left > 0; --left) list.Bets.push_back(ReadBet(reader));
  for (int line = 0; line < kHighestNumber; ++line) {
    const int number = reader.Integer(0, kHighestNumber);
    list.SelectedBetsNumberCount[number] += reader.Integer(-kLargestCount, kLargestCount);
  }
  return list;
}

void WriteBetsFile(const QString& path, const BetList& list) {
  RecordWriter writer;
  writer.Number(list.SelectedBetCount()).EndLine();
  for (int row = 0; row < list.SelectedBetCount(); ++row) {
    for (int column = 0; column < kBetColumnCount; ++column) writer.Text(list.Cell(row, column));
    writer.EndLine();
  }
  for (int number = 1; number <= kHighestNumber; ++number) {
    writer.Number(number).Number(static_cast<double>(list.SelectedBetsNumberCount[number])).EndLine();
  }
  writer.Save(path);
}

}  // namespace velquo::lottery

#include "lottery/core/bets_file.h"

#include <algorithm>

#include <QRegularExpression>
#include <QStringList>

#include "platform/core/record_file.h"
#include "platform/core/text_encoding.h"

namespace velquo::lottery {
namespace {

// The lines of the file, which the reader checks one by one: a value lost or added on one line must not shift every
// line after it.
class BetsFileLines {
 public:
  explicit BetsFileLines(const QString& text) : lines_(text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {}

  // The items of the next line, which must hold exactly `count` of them.
  std::vector<RecordItem> Next(int count) {
    if (next_ >= lines_.size()) throw FileError("the file ends early");
    // The line end closes the last item, so that a last item left empty is still one.
    RecordReader reader(lines_[next_++] + u'\n');
    std::vector<RecordItem> items;
    for (int item = 0; item < count; ++item) items.push_back(reader.Item());
    if (!reader.AtEnd()) throw FileError("a line holds more items than it should");
    return items;
  }

  // Blank lines may follow the last one; anything else means that the file is not what it claims to be.
  void RequireNothingMore() const {
    for (qsizetype line = next_; line < lines_.size(); ++line) {
      if (!lines_[line].trimmed().isEmpty()) throw FileError("the file goes on after its last count");
    }
  }

 private:
  QStringList lines_;
  qsizetype next_ = 0;
};

// A whole number written with digits alone, as the file has it; signs, points and exponents mean damage.
int WholeNumber(const RecordItem& item) {
  const QString text = item.Text.trimmed();
  const bool digits = !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
  bool fits = false;
  const int number = text.toInt(&fits, 10);
  if (!digits || !fits) throw FileError("an item is not a whole number");
  return number;
}

// "dd/mm/yyyy"; a file written where dates are separated otherwise has dots or dashes.
bool IsBetDate(const QString& text) {
  static const QRegularExpression kShape(QStringLiteral("^\\d\\d([/.-])\\d\\d\\1\\d{4}$"));
  const QRegularExpressionMatch match = kShape.match(text.trimmed());
  return match.hasMatch() && QDate::fromString(text.trimmed().replace(match.captured(1), "/"), u"dd/MM/yyyy").isValid();
}

ListedBet ReadBet(BetsFileLines& lines, int runningNumber) {
  const std::vector<RecordItem> cells = lines.Next(kBetColumnCount);
  if (WholeNumber(cells[kBetIdColumn]) != runningNumber) throw FileError("a bet is out of its place");
  if (!IsBetDate(cells[kBetDateColumn].Text)) throw FileError("a bet has no date");
  ListedBet bet{.Date = cells[kBetDateColumn].Text.trimmed()};
  int last = 0;
  bool ended = false;
  for (int column = kFirstBetNumberColumn; column < kBetColumnCount; ++column) {
    ended = ended || cells[column].Text.trimmed().isEmpty();
    if (ended) {
      if (!cells[column].Text.trimmed().isEmpty()) throw FileError("a bet has a gap between its numbers");
      continue;
    }
    const int number = WholeNumber(cells[column]);
    if (number < 1 || number > kHighestNumber) throw FileError("a bet has a number that is not on the board");
    if (number <= last) throw FileError("a bet's numbers are repeated or not in ascending order");
    bet.Numbers.Insert(number);
    last = number;
  }
  if (!IsBetSize(bet.Numbers.Size())) throw FileError("a bet has too few numbers");
  return bet;
}

}  // namespace

BetList ReadBetsFile(const QString& path) {
  BetsFileLines lines(DecodeFileText(ReadWholeFile(path, RecordReader::kDefaultMaxBytes)));
  BetList list;
  const int betCount = WholeNumber(lines.Next(1).front());
  if (betCount > kMaxSelectedBets) throw FileError("the file holds more bets than the list takes");
  for (int bet = 1; bet <= betCount; ++bet) {
    list.Bets.push_back(ReadBet(lines, bet));
    AddToCounts(list.SelectedBetsNumberCount, list.Bets.back().Numbers);
  }
  // The counts are written from the bets, so they must agree with them.
  for (int number = 1; number <= kHighestNumber; ++number) {
    const std::vector<RecordItem> line = lines.Next(2);
    if (WholeNumber(line[0]) != number) throw FileError("a count line is out of its place");
    if (WholeNumber(line[1]) != list.SelectedBetsNumberCount[number])
      throw FileError("a count disagrees with the bets");
  }
  lines.RequireNothingMore();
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

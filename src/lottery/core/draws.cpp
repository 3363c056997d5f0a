/*
 * Reads the table of past draws into compact Draw records and describes them in the user's
 * language. The table is kept beside the records, and both share one row index, so a row number
 * can be used for either. The numbers come from the records, while dates stay as stored text until
 * DayOf parses them.
 */
#include "lottery/core/draws.h"

#include <cmath>

#include "lottery/core/bet_list.h"
#include "texts/lottery.h"

namespace velquo::lottery {
namespace {

// In the order of Game, whose value is the index.
constexpr Phrase kGameNames[] = {Txt::LottoPrimitiva, Txt::LottoBonoloto, Txt::LottoGordo, Txt::LottoAllDraws};
constexpr int kHighestRefund = 9;

std::optional<Game> GameOfLetter(const QString& letter) {
  if (letter == u"P") return Game::Primitiva;
  if (letter == u"B") return Game::Bonoloto;
  if (letter == u"G") return Game::Gordo;
  return std::nullopt;
}

std::optional<std::uint8_t> NumberIn(const QString& cell, int lowest, int highest) {
  // An empty cell must give nothing rather than 0, since 0 is a valid refund.
  if (cell.isEmpty()) return std::nullopt;
  bool isPlain = false;
  double number = cell.toInt(&isPlain);
  if (!isPlain) number = std::nearbyint(LeadingNumber(cell));
  // Checked before the cast, because a value outside the range might not fit in eight bits.
  if (number < lowest || number > highest) return std::nullopt;
  return static_cast<std::uint8_t>(number);
}

Draw ReadDraw(const QStringList& row) {
  // Complementary uses 0 for a missing number, which the board does not have; Refund needs an
  // optional instead.
  Draw draw{.Complementary = NumberIn(row[DrawColumn::kComplementary], 1, kHighestNumber).value_or(0),
            .Refund = NumberIn(row[DrawColumn::kRefund], 0, kHighestRefund),
            .Of = GameOfLetter(row[DrawColumn::kGameLetter])};
  for (int i = 0; i < kDrawSize; ++i) {
    if (const auto number = NumberIn(row[DrawColumn::kFirstNumber + i], 1, kHighestNumber))
      draw.Numbers.Insert(*number);
  }
  return draw;
}

// QDate::fromString is too slow for the thousands of lines of a report.
QDate ReadDate(const QString& text) {
  const QStringList fields = text.split('/');
  // The fields are day, month and year, so "04/01/2010" becomes QDate(2010, 1, 4). A field that is
  // not a number turns into 0, which gives an invalid date.
  return fields.size() == 3 ? QDate(fields[2].toInt(), fields[1].toInt(), fields[0].toInt()) : QDate();
}

}  // namespace

QString GameName(Game game, const Locale& locale) { return locale.Text(kGameNames[static_cast<int>(game)]); }

QString GameCaption(Game game, const Locale& locale) { return ' ' + GameName(game, locale); }

DrawsDatabase::DrawsDatabase(DataTable table) : table_(std::move(table)) {
  draws_.reserve(table_.Rows.size());
  for (const QStringList& row : table_.Rows) draws_.push_back(ReadDraw(row));
}

QString DrawsDatabase::Heading(const Locale& locale) const {
  const QString period =
      draws_.empty() ? QString() : Cell(0, DrawColumn::kDate) + "  -  " + Cell(Count() - 1, DrawColumn::kDate);
  return "DataBase " + period + "  " + QString::number(Count()) + "  " + locale.Text(Txt::LottoDraws);
}

QString DrawsDatabase::Description(int row, const Locale& locale) const {
  const std::optional<Game> game = draws_[row].Of;
  // A letter that stands for no known game is shown as it is stored.
  const QString name = game ? GameName(*game, locale) + ". " : Cell(row, DrawColumn::kGameLetter);
  return name + locale.Text(Txt::LottoDrawOf) + ' ' + DayOf(row, locale);
}

QString DrawsDatabase::DayOf(int row, const Locale& locale) const {
  const QString stored = Cell(row, DrawColumn::kDate);
  const QDate date = ReadDate(stored);
  if (!date.isValid()) return stored;
  return locale.DateNames().dayName(date.dayOfWeek(), QLocale::ShortFormat) + ' ' + DateText(date);
}

std::optional<DrawsDatabase> OpenDrawsDatabase(const QString& appFolder) {
  // Heading takes the period from the first and last rows, so it depends on this order.
  std::optional<DataTable> table = QueryDatabase(appFolder + "vlqlp.dlj", "SELECT * FROM Tabla1 ORDER BY rowid");
  // ReadDraw goes up to column 11 by index, so a table with fewer than 12 columns is refused
  // before its rows are read.
  if (!table || table->Columns.size() < DrawColumn::kCount) return std::nullopt;
  return DrawsDatabase(std::move(*table));
}

}  // namespace velquo::lottery

#pragma once

#include <optional>
#include <vector>

#include "lottery/core/numbers.h"
#include "platform/core/locale.h"
#include "platform/database/database.h"

namespace velquo::lottery {

enum class Game : std::uint8_t { Primitiva, Bonoloto, Gordo, All };

QString GameName(Game game, const Locale& locale);
// With the leading blank of a menu entry, on which reports rely.
QString GameCaption(Game game, const Locale& locale);

// The columns of the database, which are known by their position alone.
namespace DrawColumn {
inline constexpr int kDate = 1;
inline constexpr int kFirstNumber = 2;
inline constexpr int kComplementary = 8;
inline constexpr int kRefund = 9;
inline constexpr int kGameLetter = 11;
inline constexpr int kCount = 12;
}  // namespace DrawColumn

// A cell that holds no number of the board is left out.
struct Draw {
  bool BelongsTo(Game game) const { return game == Game::All || game == Of; }

  NumberSet Numbers;
  std::uint8_t Complementary = 0;
  std::optional<std::uint8_t> Refund;
  std::optional<Game> Of;
};

// The past draws, oldest first.
class DrawsDatabase {
 public:
  DrawsDatabase() = default;
  explicit DrawsDatabase(DataTable table);

  int Count() const { return static_cast<int>(draws_.size()); }
  const std::vector<Draw>& Draws() const { return draws_; }
  QString Cell(int row, int column) const { return table_.Rows[row].value(column); }

  // "DataBase 17/10/1985  -  20/08/2026  13537  Sorteos"
  QString Heading(const Locale& locale) const;
  // "Bonoloto. Sorteo del lun 04/01/2010"
  QString Description(int row, const Locale& locale) const;
  // "lun 04/01/2010"; a date that cannot be read is given as it is stored.
  QString DayOf(int row, const Locale& locale) const;

 private:
  DataTable table_;
  std::vector<Draw> draws_;
};

// Nothing when the file is missing or unreadable.
std::optional<DrawsDatabase> OpenDrawsDatabase(const QString& appFolder);

}  // namespace velquo::lottery

/*
 * Builds the note with the prizes that a multiple bet collects, from a fixed table of counts. The
 * rows of the asked size are picked out, laid out in columns and set between the explanatory
 * phrases and the key. A size without rows, such as 6, gets the same text with an empty table.
 */
#include "lottery/core/prize_table.h"

#include <array>

#include <QStringList>

#include "texts/lottery.h"

namespace velquo::lottery {
namespace {

constexpr int kCategoryCount = 5;

struct PrizeRow {
  int BetSize;
  // The hits among the bet's numbers; "+c" when the complementary is among them too.
  const char* Hits;
  std::array<int, kCategoryCount> Prizes;
};

// Seven numbers with "5a+c" hold five hits, the complementary and one miss, and each single bet
// drops one of them. Dropping the miss gives the second prize, dropping the complementary gives
// the third, and dropping a hit gives the fourth, five times: 0, 1, 1, 5, 0. The complementary has
// its own row where it can change the prizes.
constexpr PrizeRow kPrizeRows[] = {
    {5, "5a", {1, 1, 42, 0, 0}},      {5, "4a+c", {0, 2, 0, 42, 0}},    {5, "4a", {0, 0, 2, 42, 0}},
    {5, "3a", {0, 0, 0, 3, 41}},      {5, "2a", {0, 0, 0, 0, 4}},       {7, "6a+c", {1, 6, 0, 0, 0}},
    {7, "6a", {1, 0, 6, 0, 0}},       {7, "5a+c", {0, 1, 1, 5, 0}},     {7, "5a", {0, 0, 2, 5, 0}},
    {7, "4a", {0, 0, 0, 3, 4}},       {7, "3a", {0, 0, 0, 0, 4}},       {8, "6a+c", {1, 6, 6, 15, 0}},
    {8, "6a", {1, 0, 12, 15, 0}},     {8, "5a+c", {0, 1, 2, 15, 10}},   {8, "5a", {0, 0, 3, 15, 10}},
    {8, "4a", {0, 0, 0, 6, 16}},      {8, "3a", {0, 0, 0, 0, 10}},      {9, "6a+c", {1, 6, 12, 45, 20}},
    {9, "6a", {1, 0, 18, 45, 20}},    {9, "5a+c", {0, 1, 3, 30, 40}},   {9, "5a", {0, 0, 4, 30, 40}},
    {9, "4a", {0, 0, 0, 10, 40}},     {9, "3a", {0, 0, 0, 0, 20}},      {10, "6a+c", {1, 6, 18, 90, 80}},
    {10, "6a", {1, 0, 24, 90, 80}},   {10, "5a+c", {0, 1, 4, 50, 100}}, {10, "5a", {0, 0, 5, 50, 100}},
    {10, "4a", {0, 0, 0, 15, 80}},    {10, "3a", {0, 0, 0, 0, 35}},     {11, "6a+c", {1, 6, 24, 150, 200}},
    {11, "6a", {1, 0, 30, 150, 200}}, {11, "5a+c", {0, 1, 5, 75, 200}}, {11, "5a", {0, 0, 6, 75, 200}},
    {11, "4a", {0, 0, 0, 21, 140}},   {11, "3a", {0, 0, 0, 0, 56}},
};

constexpr char kHeading[] = "     6(1ª)  5c(2ª)  5(3ª)  4(4ª)  3(5ª)   ";
constexpr char kRule[] = "     __________________________________   ";
// These put each count under its heading once the lines are centred.
constexpr std::array<int, kCategoryCount> kColumnEnds = {7, 14, 22, 29, 36};

QString RowText(const PrizeRow& row) {
  QString text = row.Hits;
  for (int category = 0; category < kCategoryCount; ++category) {
    // The width is what remains up to the column's end, so the length of the hits label does not
    // shift the counts. After "5a" the first count takes 5 places, after "6a+c" it takes 3, and
    // both end at 7.
    text += QString::number(row.Prizes[category]).rightJustified(kColumnEnds[category] - text.size());
  }
  return text + "   ";
}

}  // namespace

QString MultipleBetPrizeTable(int betSize, const Locale& locale) {
  QStringList lines;
  for (const Phrase line : {Txt::LottoNote, Txt::LottoNoteBestPrize1, Txt::LottoNoteBestPrize2, Phrase(),
                            Txt::LottoNoteTable1, Txt::LottoNoteTable2, Txt::LottoNoteTable3, Txt::LottoNumberOfHits}) {
    lines << locale.Text(line);
  }
  lines += QStringList{"", "", "   " + locale.Text(Txt::LottoNumberOfHits) + ' ', kRule, "", kHeading, kRule, ""};
  for (const PrizeRow& row : kPrizeRows) {
    if (row.BetSize == betSize) lines << RowText(row);
  }
  lines += QStringList{"", locale.Text(Txt::LottoKeyHits), locale.Text(Txt::LottoKeyComplementary)};
  return lines.join('\n');
}

}  // namespace velquo::lottery

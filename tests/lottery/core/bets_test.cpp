/*
 * Checks the lottery calculations without a window: odds, the bet board, random bets, reduced
 * systems, the prize table, the reading of a bet count, the bets file and its printed sheet.
 * Reduced systems and the prize table are checked by brute force against the sixes that SixesOf
 * lists. The file tests share a fixture that sends bytes through a real file, and SoundBetsFile
 * gives them a valid one to alter. Its count lines have to agree with its bets, so the two must be
 * changed together.
 */
#include <map>
#include <set>

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include "lottery/core/bet_slip.h"
#include "lottery/core/bets_file.h"
#include "lottery/core/bets_sheet.h"
#include "lottery/core/prize_table.h"
#include "lottery/core/probabilities.h"
#include "lottery/core/reduced_systems.h"
#include "platform/core/files.h"
#include "support/sheets/plain_text.h"

namespace velquo::lottery {
namespace {

using testing::ElementsAre;

constexpr QDate kDay = QDate::fromJulianDay(2460230);  // 12 October 2023

NumberSet UpTo(int last) {
  NumberSet set;
  for (int number = 1; number <= last; ++number) set.Insert(number);
  return set;
}

// Every choice of six out of the numbers 1 to `count`.
std::vector<NumberSet> SixesOf(int count) {
  std::vector<NumberSet> sixes;
  // Each mask stands for one set, bit b for the number b + 1: mask 63 has bits 0 to 5 and gives 1
  // to 6. A count of 8 keeps 28 of the 256 masks, and a count of 5 keeps none, which the prize
  // table test relies on.
  for (unsigned bits = 0; bits < 1U << count; ++bits) {
    if (std::popcount(bits) != 6) continue;
    NumberSet& six = sixes.emplace_back();
    for (int bit = 0; bit < count; ++bit) {
      if (bits >> bit & 1) six.Insert(bit + 1);
    }
  }
  return sixes;
}

// The first odds are the 13,983,816 possible sixes divided by the single bets covered. Eleven
// numbers cover 462, which gives 30,268; five numbers cover 44, one for each number that can be
// added, which gives 317,814.
TEST(Probabilities, GiveEachClassItsPercentageAndOdds) {
  const struct {
    int Size;
    const char* Percentages;
    const char* Odds;
    const char* Equivalence;
  } kCases[] = {
      {5, "0.000315 0.00079 0.0338 0.947 9.71 49.52 100.00 0.00", "317,814 127,126 2,956 106 10 2 1 --",
       " 1 Apuesta Múltiple equivalente a 44 Apuestas Sencillas"},
      {6, "0.000007 0.00004 0.0018 0.097 1.77 13.24 41.30 43.60", "13,983,816 2,330,636 54,201 1,032 57 8 2 2",
       " 1 Apuesta Sencilla"},
      {11, "0.003304 0.01752 0.1255 1.659 9.95 29.03 39.48 19.74", "30,268 5,708 797 60 10 3 3 5",
       " 1 Apuesta Múltiple equivalente a 462 Apuestas Sencillas"},
  };
  for (const auto& c : kCases) {
    QStringList percentages, odds;
    for (const HitProbability& probability : HitProbabilities(c.Size, {})) {
      // Cuts the last two characters of the percentage, and below keeps what follows the last
      // space of the description, so that the cases can list bare figures.
      percentages << probability.Percentage.chopped(2);
      odds << probability.Description.section(' ', -1);
    }
    EXPECT_EQ(percentages.join(' '), c.Percentages);
    EXPECT_EQ(odds.join(' '), c.Odds);
    EXPECT_EQ(BetEquivalence(c.Size, {}), c.Equivalence);
  }
  EXPECT_EQ(HitProbabilities(6, {.Numbers = NumberFormat(',')})[0].Description,
            "Probabilidad de 6 Aciertos:  1 / 13.983.816");
}

// A bet may be shown over any marking, as when one is taken back from the list; clearing the board takes its notice
// away with it, since the line under the board would otherwise tell of a bet of no numbers.
TEST(BetSlip, ClearingEndsTheNoticeOfTheBetItShowed) {
  const std::pair<const char*, std::function<void(BetSlip&)>> kMarkings[] = {
      {"random bets", [](BetSlip&) {}},
      {"manual bets", [](BetSlip& slip) { slip.SetMode(BetMode::Manual); }},
      {"favourites", [](BetSlip& slip) { slip.ChooseFavourites(FavouriteSet::Second, Settings()); }},
      {"a reduced system", [](BetSlip& slip) { slip.BeginReduction(9); }},
  };
  for (const auto& [marking, begin] : kMarkings) {
    BetSlip slip;
    begin(slip);
    slip.ShowBet(UpTo(6));
    EXPECT_EQ(slip.CurrentNotice(), Notice::Bet) << marking;
    slip.Clear();
    EXPECT_EQ(slip.BetSize(), 0) << marking;
    // Rules out the bet notice only; which notice takes its place is left open.
    EXPECT_NE(slip.CurrentNotice(), Notice::Bet) << marking;
  }
}

// The fixed seed makes the run repeatable. With 25 odd numbers, each is expected 5000 * 11 / 25 =
// 2200 times. For an even number the factor number % 2 turns both the expected count and the
// tolerance into 0, so a single one drawn fails the test.
TEST(RandomBets, AreUniformOverTheAllowedNumbersAndDoNotCycle) {
  std::mt19937 random(1);
  NumberCounts counts{};
  std::set<std::vector<int>> different;
  for (int i = 0; i < 5000; ++i) {
    const NumberSet bet = DrawAtRandom(NumberSet::From(1, 2), 11, random);
    ASSERT_EQ(bet.Size(), 11);
    AddToCounts(counts, bet);
    different.insert(bet.Ascending());
  }
  // Each odd number is expected 2200 times, give or take 35; and about three bets twice.
  for (int number = 1; number <= 49; ++number) EXPECT_NEAR(counts[number], number % 2 * 2200, number % 2 * 175);
  // Lets at most 19 repeats pass; a generator with a short cycle would deal far more.
  EXPECT_GT(different.size(), 4980);
}

// Plays each draw that lies wholly within the system's numbers and keeps its best result. Eight
// numbers allow 28 such draws: 4 have to be met in full and the other 24 with five hits.
TEST(ReducedSystems, GuaranteeFiveHits) {
  for (const auto& [count, betCount] : std::map<int, int>{{8, 4}, {9, 7}, {10, 14}, {11, 22}, {12, 38}}) {
    const std::vector<NumberSet> bets = BuildReductionTable(UpTo(count));
    std::map<int, int> drawsByBestHits;
    for (const NumberSet draw : SixesOf(count)) {
      int best = 0;
      // A bet without exactly six numbers scores 0, so it cannot help to meet the guarantee.
      for (const NumberSet bet : bets) best = std::max(best, bet.Size() == 6 ? bet.SharedWith(draw) : 0);
      ++drawsByBestHits[best];
    }
    EXPECT_EQ(std::ssize(bets), betCount);
    // A draw scores 6 only where it equals a bet, so this also shows that no two bets are alike.
    EXPECT_EQ(drawsByBestHits[6], betCount);
    EXPECT_EQ(drawsByBestHits.begin()->first, 5) << count;
  }
}

TEST(PrizeTable, AgreesWithPlayingEverySingleBet) {
  int rowsChecked = 0;
  for (const int size : {5, 7, 8, 9, 10, 11}) {
    std::vector<NumberSet> singles = SixesOf(size);
    // For five numbers SixesOf gives nothing; the single bets are the five with each number from 6
    // to 49 added, 44 in all.
    for (int added = 6; size == 5 && added <= 49; ++added) singles.push_back({1, 2, 3, 4, 5, added});
    for (const QString& row : MultipleBetPrizeTable(size, {}).split('\n')) {
      if (row.size() != 39 || !row[0].isDigit()) continue;
      // The row's first digit tells how many of the bet's numbers are drawn, and the draw is
      // filled up from 40 on: 4 gives {1, 2, 3, 4, 40, 41}.
      NumberSet draw = UpTo(row[0].digitValue());
      for (int other = 40; draw.Size() < 6; ++other) draw.Insert(other);
      // A +c row takes the bet's highest number as the complementary; the others take 49, which no
      // bet of 7 to 11 numbers holds.
      const int complementary = row.contains("+c") ? size : 49;
      // The key is ten times the hits, plus 1 for five hits with the complementary. With 7
      // numbers, five hits and 7 as the complementary, {1, 2, 3, 4, 5, 7} goes to 51, {1, 2, 3, 4,
      // 5, 6} to 50 and the other five bets to 40.
      std::map<int, int> won;
      for (const NumberSet bet : singles)
        ++won[bet.SharedWith(draw) * 10 + (bet.SharedWith(draw) == 5 && bet.Has(complementary))];
      // At most one single bet can have all six, so the text is 1 + 7 + 8 + 7 + 7 + 3 = 33
      // characters long: the row's 39 less the 6 skipped.
      EXPECT_EQ(row.sliced(6), QString::asprintf("%d%7d%8d%7d%7d   ", won[60], won[51], won[50], won[40], won[30]));
      ++rowsChecked;
    }
  }
  // If the layout changed, the filter above would skip rows and compare nothing; the total catches
  // that.
  EXPECT_EQ(rowsChecked, 35);
}

// Each answer is tried with both separators, so 2.5 and 2,5 are refused whichever of the two marks
// the decimals. The limit itself is allowed: 488 passes and 489 does not.
TEST(BetCount, MustBeWholeInEitherLocale) {
  for (const char separator : {'.', ','}) {
    for (const char* answer : {"489", "2.5", "2,5", "-1", "", "abc", "0,100", "1e99"}) {
      EXPECT_EQ(ReadBetCount(answer, 488, NumberFormat(separator)), std::nullopt) << answer;
    }
    EXPECT_EQ(ReadBetCount(" 488", 488, NumberFormat(separator)), 488);
    EXPECT_EQ(ReadBetCount("0", 0, NumberFormat(separator)), 0);
  }
}

// Two bets, {3, 17, 22, 30, 41, 49} and 1 to 11, with the counts that they give.
QByteArray SoundBetsFile() {
  QByteArray file =
      "2\r\n"
      R"("1","12/10/2023","3","17","22","30","41","49","","","","","")"
      "\r\n"
      R"("2","12/10/2023","1","2","3","4","5","6","7","8","9","10","11")"
      "\r\n";
  for (int number = 1; number <= 49; ++number) {
    // The number 3 is in both bets and gets 2, 11 is in the second alone and gets 1, and 12 is in
    // neither and gets 0.
    const int count =
        (number <= 11) + (number == 3 || number == 17 || number == 22 || number == 30 || number == 41 || number == 49);
    file += QByteArray::number(number) + ',' + QByteArray::number(count) + "\r\n";
  }
  return file;
}

class BetsFile : public testing::Test {
 protected:
  BetList Read(const QByteArray& bytes) {
    WriteFileAtomically(path_, bytes);
    return ReadBetsFile(path_);
  }

  // Has to be declared before path_, which is built from it.
  QTemporaryDir folder_;
  QString path_ = folder_.filePath("a.lot");
};

TEST_F(BetsFile, HoldsQuotedCellsAndCounts) {
  BetList list;
  list.Add({49, 3, 17, 22, 30, 41}, kDay);
  list.Add(UpTo(11), kDay);
  WriteBetsFile(path_, list);
  const QStringList lines = QString(ReadWholeFile(path_, 9999)).split("\r\n");
  // The bet count, two bets, 49 counts and the empty piece after the last line end. The count of
  // number n is therefore at index n + 2, so lines[5] belongs to 3 and lines[50] to 48.
  ASSERT_EQ(lines.size(), 1 + 2 + 49 + 1);
  EXPECT_THAT((QStringList{lines[0], lines[1], lines[5], lines[50]}),
              ElementsAre("2", R"("1","12/10/2023","3","17","22","30","41","49","","","","","")", "3,2", "48,0"));
  const BetList read = ReadBetsFile(path_);
  EXPECT_EQ(read.Bets, list.Bets);
  EXPECT_EQ(read.SelectedBetsNumberCount, list.SelectedBetsNumberCount);
}

TEST_F(BetsFile, ReadsWhatOtherEditorsMayHaveMadeOfIt) {
  QByteArray lineFeeds = SoundBetsFile();
  lineFeeds.replace("\r\n", "\n");
  QByteArray bare = SoundBetsFile();
  bare.replace(R"("1","12/10/2023","3",)", R"( 1 ,"12.10.2023", 3 ,)");
  const std::pair<const char*, QByteArray> kFiles[] = {
      {"as written", SoundBetsFile()},
      {"line feeds alone", lineFeeds},
      {"bare cells with blanks, and a date with dots", bare},
      {"blank lines after the counts, the last without a line end", SoundBetsFile() + "\r\n  \r\n"},
      {"no line end after the last count", SoundBetsFile().chopped(2)},
  };
  for (const auto& [name, bytes] : kFiles) {
    SCOPED_TRACE(name);
    const BetList read = Read(bytes);
    ASSERT_EQ(read.SelectedBetCount(), 2);
    EXPECT_EQ(read.Bets[0].Numbers, (NumberSet{3, 17, 22, 30, 41, 49}));
    EXPECT_EQ(read.Bets[1].Numbers, UpTo(11));
    EXPECT_THAT((std::vector<std::int64_t>{read.SelectedBetsNumberCount[3], read.SelectedBetsNumberCount[11],
                                           read.SelectedBetsNumberCount[12], read.SelectedBetsNumberCount[49]}),
                ElementsAre(2, 1, 0, 1));
  }
  QByteArray noBets = "0\r\n";
  for (int number = 1; number <= 49; ++number) noBets += QByteArray::number(number) + ",0\r\n";
  EXPECT_EQ(Read(noBets).SelectedBetCount(), 0);
}

// Each case changes one thing of a sound file.
TEST_F(BetsFile, RefusesEveryDamagedField) {
  const QByteArray bet2 = R"("2","12/10/2023","1","2","3","4","5","6","7","8","9","10","11")";
  const QByteArray sound = SoundBetsFile();
  // Fails a case whose pattern is not in the sound file, since replace would then return sound
  // bytes. Patterns for count lines start with a line feed because 7,1 would also match the end of
  // 17,1.
  const auto changed = [&sound](const QByteArray& from, const QByteArray& to) {
    EXPECT_TRUE(sound.contains(from)) << from.constData();
    return QByteArray(sound).replace(from, to);
  };
  const std::pair<const char*, QByteArray> kDamaged[] = {
      {"a negative count", changed("\n7,1\r", "\n7,-5\r")},
      {"a bet of 12 numbers", changed(bet2, bet2 + R"(,"12")")},
      {"a bet that lost a cell", changed(R"("","","","","")", R"("","","","")")},
      {"a count that does not add up", changed("\n3,2\r", "\n3,1\r")},
      {"a count with decimals", changed("\n3,2\r", "\n3,2.4\r")},
      {"a count with an exponent", changed("\n3,2\r", "\n3,2e0\r")},
      {"a count line with a third value", changed("\n3,2\r", "\n3,2,0\r")},
      {"a count line without its count", changed("\n3,2\r", "\n3\r")},
      {"count lines out of order", changed("\n5,1\r\n6,1\r", "\n6,1\r\n5,1\r")},
      {"a count line for 0", changed("\n49,1\r\n", "\n0,0\r\n")},
      {"a count line too few", changed("\n49,1\r\n", "\n")},
      {"a count line too many", sound + "50,0\r\n"},
      {"more bets than the count says", changed("2\r\n", "1\r\n")},
      {"fewer bets than the count says", changed("2\r\n", "3\r\n")},
      {"a negative bet count", changed("2\r\n", "-2\r\n")},
      {"a bet count beyond any file", changed("2\r\n", "2000000000\r\n")},
      {"a bet count with decimals", changed("2\r\n", "2.4\r\n")},
      {"a number off the board", changed(R"("41","49")", R"("41","50")")},
      {"a number 0", changed(R"("1","2","3")", R"("0","2","3")")},
      {"a number with decimals", changed(R"("10","11")", R"("10","10.5")")},
      {"a number that is no number", changed(R"("10","11")", R"("10","x")")},
      {"a repeated number", changed(R"("10","11")", R"("10","10")")},
      {"numbers out of order", changed(R"("10","11")", R"("11","10")")},
      {"a gap between the numbers", changed(R"("49","")", R"("","49")")},
      {"a bet of four numbers", changed(R"("3","17","22","30","41","49")", R"("3","17","22","30","","")")},
      {"a bet out of its place", changed(bet2.first(5), R"("3",)")},
      {"a date that is no day", changed(R"("1","12/10/2023")", R"("1","31/02/2023")")},
      {"a text without its closing quote", changed(bet2 + "\r\n", bet2.chopped(1) + "\r\n")},
      {"text after the counts", sound + bet2 + "\r\n"},
      {"a file cut inside a bet", sound.first(sound.indexOf("\"7\""))},
      {"a file cut inside the counts", sound.first(sound.indexOf("\n30,"))},
      {"an empty file", ""},
  };
  for (const auto& [name, bytes] : kDamaged) {
    EXPECT_THROW(Read(bytes), FileError) << name;
  }
}

TEST_F(BetsFile, TakesNoMoreBetsThanTheListHolds) {
  // Repeats one bet under rising ids, with counts to match, so that a file one bet too long is
  // sound in every other way and is refused for its size alone.
  const auto listOf = [](int bets) {
    QByteArray file = QByteArray::number(bets) + "\r\n";
    for (int bet = 1; bet <= bets; ++bet)
      file += '"' + QByteArray::number(bet) +
              R"(","12/10/2023","1","2","3","4","5","6","","","","","")"
              "\r\n";
    for (int number = 1; number <= 49; ++number)
      file += QByteArray::number(number) + ',' + QByteArray::number(number <= 6 ? bets : 0) + "\r\n";
    return file;
  };
  EXPECT_EQ(Read(listOf(kMaxSelectedBets)).SelectedBetCount(), kMaxSelectedBets);
  EXPECT_THROW(Read(listOf(kMaxSelectedBets + 1)), FileError);
}

TEST(BetsSheet, RepeatsItsHeadAndLosesNoBet) {
  BetList list;
  // All the bets are alike, so counting the date counts the printed rows: 100 means that none was
  // lost at the page break.
  for (int i = 0; i < 100; ++i) list.Add({3, 9, 22, 30, 41, 49}, kDay);
  const QString text = PlainText(BetsSheet(list, {}));
  EXPECT_EQ(text.count("12/10/2023"), 100);
  EXPECT_EQ(text.count("          Id  Fecha        Números\n"), 2);
  EXPECT_TRUE(text.contains("\n          10  12/10/2023   3   9  22  30  41  49"));
  EXPECT_TRUE(text.section('\f', 1).contains("Página 2"));
}

}  // namespace
}  // namespace velquo::lottery

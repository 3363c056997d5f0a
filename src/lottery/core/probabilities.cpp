/*
 * Computes the chance of each hit class for a bet of 5 to 11 numbers, and how many single bets it
 * is worth. Each class goes from the plain matching formula, through the special case of five
 * numbers, to the share that also holds the complementary, and is then formatted as a percentage
 * and as odds.
 */
#include "lottery/core/probabilities.h"

#include "lottery/core/numbers.h"
#include "scientific/core/combinatorics.h"
#include "texts/lottery.h"

namespace velquo::lottery {
namespace {

using scientific::ComputeCombinations;

constexpr int kUndrawnNumbers = kHighestNumber - kDrawSize;

struct HitClass {
  int Hits;
  bool WithComplementary;
  Phrase Name;
  const char* Pattern;
  // The blanks after the colon.
  const char* Gap;
};

constexpr HitClass kHitClasses[kHitClassCount] = {
    {6, false, Txt::LottoChanceOf6, "0.000000", "  "}, {5, true, Txt::LottoChanceOf5C, "0.00000", "  "},
    {5, false, Txt::LottoChanceOf5, "0.0000", "  "},   {4, false, Txt::LottoChanceOf4, "0.000", "  "},
    {3, false, Txt::LottoChanceOf3, "0.00", " "},      {2, false, Txt::LottoChanceOf2, "0.00", " "},
    {1, false, Txt::LottoChanceOf1, "0.00", " "},      {0, false, Txt::LottoChanceOf0, "0.00", " "},
};

// Ways to choose the matches among the bet's numbers, times the ways to fill the draw from the
// rest, over all draws. Seven numbers with 6 matches give 7 * 1 / 13,983,816, or 1 in 1,997,688.
double PercentOfMatching(int betSize, int matches) {
  return ComputeCombinations(betSize, matches) * 100 *
         ComputeCombinations(kHighestNumber - betSize, kDrawSize - matches) /
         ComputeCombinations(kHighestNumber, kDrawSize);
}

double PercentOfHits(int betSize, int hits) {
  if (betSize != kSmallestBet) return PercentOfMatching(betSize, hits);
  // Five numbers are played with each of the other 44, which is one hit more. Classes 1 and 2 then mean "at least".
  constexpr std::array kLowClasses = {0.0, 100.0, 49.52};
  // From 3 hits up, one hit comes from the added number, so the five marked ones need one match
  // fewer.
  return hits < std::ssize(kLowClasses) ? kLowClasses[hits] : PercentOfMatching(betSize, hits - 1);
}

double PercentOf(const HitClass& hitClass, int betSize) {
  const double percent = PercentOfHits(betSize, hitClass.Hits);
  if (!hitClass.WithComplementary) return percent;
  // The complementary is one of the 43 undrawn numbers and must be among those the bet missed: 2
  // of 43 for seven numbers with 5 hits. With five numbers, 4 marked ones match and one is missed,
  // while the plain difference would be 0.
  const int missedNumbers = betSize == kSmallestBet ? 1 : betSize - hitClass.Hits;
  return missedNumbers * percent / kUndrawnNumbers;
}

HitProbability Describe(const HitClass& hitClass, int betSize, const Locale& locale) {
  if (!IsBetSize(betSize)) return {.Description = locale.Text(hitClass.Name)};
  const double percent = PercentOf(hitClass, betSize);
  // A chance of zero has no odds, and the division needs a percentage other than zero.
  const QString odds = percent == 0 ? "--" : "1 / " + locale.Numbers.Text(100 / percent, "#,###,###");
  return {locale.Numbers.Text(percent, hitClass.Pattern) + " %", locale.WithColon(hitClass.Name) + hitClass.Gap + odds};
}

}  // namespace

std::array<HitProbability, kHitClassCount> HitProbabilities(int betSize, const Locale& locale) {
  std::array<HitProbability, kHitClassCount> probabilities;
  for (int i = 0; i < kHitClassCount; ++i) probabilities[i] = Describe(kHitClasses[i], betSize, locale);
  return probabilities;
}

QString BetEquivalence(int betSize, const Locale& locale) {
  if (betSize == kDrawSize) return " 1 " + locale.Text(Txt::LottoSingleBet);
  // Five numbers pair with each of the other 44. Larger bets hold every choice of six: 7 numbers
  // make 7 single bets, 8 make 28.
  const double singleBets =
      betSize == kSmallestBet ? kHighestNumber - betSize : ComputeCombinations(betSize, kDrawSize);
  return QString(" 1 %1 %2 %3 %4")
      .arg(locale.Text(Txt::LottoMultipleBet), locale.Text(Txt::LottoEquivalentTo), locale.Numbers.Text(singleBets),
           locale.Text(Txt::LottoSingleBets));
}

}  // namespace velquo::lottery

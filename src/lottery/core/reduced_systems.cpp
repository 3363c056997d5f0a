/*
 * Builds reduced systems from fixed tables, one for each count of marked numbers from 8 to 12. The
 * tables hold ranks instead of numbers, so one table serves any choice of that many numbers. The
 * count picks the table, and each rank is then replaced by the marked number in that place.
 */
#include "lottery/core/reduced_systems.h"

#include <span>

namespace velquo::lottery {
namespace {

// Each bet is given by the ranks that it keeps of the marked numbers, the smallest of which has rank 1.
constexpr NumberSet kBetsOfEight[] = {
    {2, 3, 4, 5, 6, 7},
    {1, 3, 4, 5, 6, 8},
    {1, 2, 4, 5, 7, 8},
    {1, 2, 3, 6, 7, 8},
};
// The ranks form two groups, 1 to 5 and 6 to 9, and every pair within a group is left out together
// by some bet. Of the three ranks a draw leaves out, two fall in one group, so the bet without
// that pair has at least five hits.
constexpr NumberSet kBetsOfNine[] = {
    {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 5, 8}, {1, 2, 6, 7, 8, 9},
    {3, 4, 6, 7, 8, 9}, {3, 5, 6, 7, 8, 9}, {4, 5, 6, 7, 8, 9},
};
// 14 bets, where every choice of six out of ten would take 210.
constexpr NumberSet kBetsOfTen[] = {
    {1, 2, 3, 4, 5, 6},  {1, 2, 3, 7, 8, 9},  {1, 2, 4, 6, 9, 10}, {1, 2, 6, 7, 8, 10}, {1, 3, 4, 5, 7, 10},
    {1, 3, 4, 8, 9, 10}, {1, 5, 6, 7, 8, 9},  {1, 5, 6, 8, 9, 10}, {2, 3, 5, 6, 8, 10}, {2, 3, 5, 7, 9, 10},
    {2, 4, 5, 7, 8, 9},  {2, 4, 5, 7, 8, 10}, {3, 4, 6, 7, 8, 9},  {3, 4, 6, 7, 9, 10},
};
constexpr NumberSet kBetsOfEleven[] = {
    {1, 2, 3, 4, 5, 6},   {1, 2, 3, 5, 8, 10},  {1, 2, 3, 7, 8, 9},   {1, 2, 4, 9, 10, 11}, {1, 2, 5, 6, 7, 11},
    {1, 2, 6, 8, 10, 11}, {1, 3, 4, 7, 8, 11},  {1, 3, 5, 9, 10, 11}, {1, 3, 6, 7, 9, 10},  {1, 4, 5, 6, 8, 9},
    {1, 4, 5, 7, 8, 10},  {1, 4, 6, 7, 9, 11},  {2, 3, 4, 5, 7, 9},   {2, 3, 4, 7, 10, 11}, {2, 3, 6, 8, 9, 11},
    {2, 4, 5, 8, 9, 11},  {2, 4, 6, 7, 8, 10},  {2, 5, 6, 7, 9, 10},  {3, 4, 5, 6, 10, 11}, {3, 4, 6, 8, 9, 10},
    {3, 5, 6, 7, 8, 11},  {5, 7, 8, 9, 10, 11},
};
// 38 bets, where every choice of six out of twelve would take 924.
constexpr NumberSet kBetsOfTwelve[] = {
    {7, 8, 9, 10, 11, 12}, {4, 5, 6, 7, 8, 10},  {3, 4, 6, 7, 11, 12}, {2, 5, 6, 7, 9, 11},   {2, 4, 6, 8, 9, 12},
    {2, 3, 6, 8, 10, 11},  {2, 3, 5, 7, 10, 12}, {1, 4, 6, 9, 10, 11}, {1, 4, 5, 7, 9, 12},   {1, 3, 5, 8, 9, 11},
    {1, 3, 4, 8, 10, 12},  {1, 2, 3, 4, 5, 6},   {2, 4, 5, 8, 11, 12}, {1, 3, 6, 7, 9, 10},   {1, 2, 5, 8, 9, 10},
    {1, 2, 3, 9, 11, 12},  {1, 6, 7, 8, 11, 12}, {1, 2, 3, 4, 7, 8},   {5, 6, 9, 10, 11, 12}, {2, 3, 4, 5, 9, 10},
    {1, 3, 5, 7, 10, 11},  {3, 5, 6, 7, 8, 9},   {2, 4, 6, 7, 10, 12}, {2, 3, 4, 7, 9, 11},   {1, 5, 6, 8, 10, 12},
    {1, 2, 4, 10, 11, 12}, {4, 5, 7, 8, 10, 11}, {3, 4, 8, 9, 10, 12}, {3, 4, 5, 6, 11, 12},  {2, 3, 5, 7, 8, 12},
    {1, 4, 6, 8, 9, 11},   {1, 2, 7, 8, 9, 10},  {1, 2, 5, 6, 7, 11},  {1, 2, 3, 6, 9, 12},   {3, 6, 8, 10, 11, 12},
    {1, 3, 5, 7, 9, 12},   {2, 4, 6, 8, 10, 11}, {1, 2, 4, 5, 7, 9},
};

// Must stay in order of size without gaps, as the lookup uses the size minus 8 as its index.
constexpr std::span<const NumberSet> kReducedSystemTable[] = {kBetsOfEight, kBetsOfNine, kBetsOfTen, kBetsOfEleven,
                                                              kBetsOfTwelve};

}  // namespace

std::vector<NumberSet> BuildReductionTable(NumberSet marked) {
  const std::vector<int> numbers = marked.Ascending();
  std::vector<NumberSet> bets;
  // `marked` must hold 8 to 12 numbers, since the index is not checked here.
  for (const NumberSet ranks : kReducedSystemTable[marked.Size() - kSmallestReducedSystem]) {
    NumberSet& bet = bets.emplace_back();
    // Ranks start at 1 and the vector at 0. If the eight marked numbers are 3, 10, 17, 20, 25, 31,
    // 40 and 48, the ranks 2 to 7 give 10, 17, 20, 25, 31 and 40.
    for (const int rank : ranks.Ascending()) bet.Insert(numbers[rank - 1]);
  }
  return bets;
}

}  // namespace velquo::lottery

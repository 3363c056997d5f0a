/*
 * Changes the window's state in steps that keep the bet list, the board, the viewers and the
 * statistics in agreement.
 */
#include "lottery/core/lottery_state.h"

#include <algorithm>

namespace velquo::lottery {

void LotteryState::MakeRandomBet(int size) {
  Slip.MakeRandomBet(size, Random);
  AddToCounts(AllBetsNumberCount, Slip.Marked());
  BetMade = true;
}

void LotteryState::ShowViewer(Viewer viewer) {
  Shown = viewer;
  Order = FrequencyOrder::ByNumber;
  DescribedDraw.reset();
  OffersRemoval = viewer == Viewer::SelectedBets;
}

void LotteryState::RemoveBets(int firstRow, int lastRow) {
  List.Remove(firstRow, lastRow);
  Order = FrequencyOrder::ByNumber;
  // Removing the last bet has to reset the blank rows, the board and the viewers as well.
  if (List.Bets.empty()) RemoveAllBets();
}

void LotteryState::RemoveAllBets() {
  List = {};
  RowsBelowBets = kEmptyListRows;
  Slip.Clear();
  CloseViewers();
}

void LotteryState::ResetStatistics() {
  AllBetsNumberCount = {};
  BetMade = false;
  RemoveAllBets();
}

void LotteryState::AdoptFile(BetList file) {
  // Must come first, as it empties the list. It leaves AllBetsNumberCount alone, so the file's
  // counts are added to those already there.
  RemoveAllBets();
  List = std::move(file);
  // Blank rows fill the list up to 16: 5 bets leave 11, and 20 bets leave none.
  RowsBelowBets = std::max(0, kEmptyListRows - List.SelectedBetCount());
  std::ranges::transform(AllBetsNumberCount, List.SelectedBetsNumberCount, AllBetsNumberCount.begin(), std::plus());
}

void LotteryState::ReplaceBets(const std::vector<NumberSet>& bets, QDate date) {
  RemoveAllBets();
  for (const NumberSet bet : bets) List.Add(bet, date);
  RowsBelowBets = 0;
}

}  // namespace velquo::lottery

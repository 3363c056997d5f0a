#pragma once

#include <optional>

#include "lottery/core/bet_list.h"
#include "lottery/core/bet_slip.h"
#include "lottery/core/frequencies.h"

namespace velquo::lottery {

// What covers the board.
enum class Viewer { None, SelectedBets, Draws };

// Everything that the lottery window shows. Commands change it, and the controls follow.
struct LotteryState {
  static constexpr int kEmptyListRows = 16;

  explicit LotteryState(DrawsDatabase database, unsigned seed) : Database(std::move(database)), Random(seed) {}

  void MakeRandomBet(int size);
  void ShowViewer(Viewer viewer);
  void CloseViewers() { Shown = Viewer::None; }

  // These also free the board and close the viewers, once no bet is left.
  void RemoveBets(int firstRow, int lastRow);
  void RemoveAllBets();
  void ResetStatistics();
  void AdoptFile(BetList file);
  void ReplaceBets(const std::vector<NumberSet>& bets, QDate date);

  const DrawsDatabase Database;
  std::mt19937 Random;
  BetSlip Slip;
  BetList List;
  // The random bets made, and the bets of the files opened.
  NumberCounts AllBetsNumberCount{};
  bool BetMade = false;
  Game GameType = Game::All;
  bool IsExpress = false;
  bool IsAnalysing = false;

  Viewer Shown = Viewer::None;
  FrequencyOrder Order = FrequencyOrder::ByNumber;
  std::optional<int> DescribedDraw;
  int RowsBelowBets = kEmptyListRows;
  // False from the showing of the draws until the list is shown again.
  bool OffersRemoval = true;
};

}  // namespace velquo::lottery

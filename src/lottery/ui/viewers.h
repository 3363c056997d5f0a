#pragma once

#include "lottery/ui/analyser.h"
#include "lottery/ui/click_menu.h"

namespace velquo::lottery {

// The grids that cover the board: the selected bets or the past draws, and how often each number is among them.
class Viewers {
 public:
  Viewers(Workbench& bench, Analyser& analyser);

  void RemoveHighlightedBets();

 private:
  Label* AddTitle(int index, TwipRect place);
  Grid* AddGrid(int index, TwipRect place, GridSource source);
  Grid* AddDrawsGrid();
  Grid* AddBetsGrid();
  Grid* AddFrequencyGrid();
  QMenu* AddBetMenu(Analyser& analyser);
  QMenu* AddSortMenu();

  bool IsOnBet() const;
  Action BetCommand(std::function<void(int row)> action);
  void DescribeDraw();

  void ShowState();
  QString ListTitle() const;
  QString FrequencyTitle() const;

  Workbench& bench_;
  LotteryState& state_;
  std::vector<FrequencyRow> frequencies_;
  Label* listTitle_;
  Label* frequencyTitle_;
  Grid* draws_;
  Grid* bets_;
  Grid* frequencyGrid_;
  ClickMenu betMenu_;
  ClickMenu sortMenu_;
};

}  // namespace velquo::lottery

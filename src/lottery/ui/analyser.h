#pragma once

#include "lottery/ui/workbench.h"

class QProgressBar;

namespace velquo::lottery {

// Runs analyses against the past draws, with their progress bars and the button that stops them.
class Analyser {
 public:
  explicit Analyser(Workbench& bench);

  void AnalyseCurrentBet();
  // These leave the last bet analysed on the board.
  void AnalyseListedBet(int row);
  void AnalyseAllBets();
  void Stop() { isStopAsked_ = true; }

 private:
  // One report for each bet; a stop leaves it short.
  QStringList Analyse(const std::vector<NumberSet>& bets, bool isExpress);
  void Present(const QString& report);

  Workbench& bench_;
  QProgressBar* drawsProgress_;
  QProgressBar* betsProgress_;
  bool isStopAsked_ = false;
};

}  // namespace velquo::lottery

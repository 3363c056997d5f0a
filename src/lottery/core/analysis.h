#pragma once

#include <vector>

#include "lottery/core/draws.h"

namespace velquo::lottery {

struct ReportForm {
  bool HasHeader = true;
  // Without the list of winning draws and the table of prizes.
  bool IsExpress = false;
};

// Compares one bet with the past draws of a game, a stretch at a time so that the caller can show progress and stop.
class BetAnalysis {
 public:
  BetAnalysis(NumberSet bet, const DrawsDatabase& database, Game game) : bet_(bet), database_(database), game_(game) {}

  int DrawsSeen() const { return drawsSeen_; }
  bool IsComplete() const { return drawsSeen_ == database_.Count(); }
  void Advance();

  QString Report(ReportForm form, const Locale& locale) const;

 private:
  // From the lowest to the highest.
  enum class Prize { Three, Four, Five, FiveAndComplementary, Six, SixAndComplementary };
  struct Win {
    int Row;
    Prize Category;
  };

  static Prize PrizeFor(int hits, bool hasComplementary);
  QString Summary(const Locale& locale) const;
  QString Details(const Locale& locale) const;

  NumberSet bet_;
  const DrawsDatabase& database_;
  Game game_;
  int drawsSeen_ = 0;
  int drawCount_ = 0;
  std::vector<Win> wins_;
};

}  // namespace velquo::lottery

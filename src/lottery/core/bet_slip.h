#pragma once

#include <random>

#include "lottery/core/numbers.h"
#include "shell/core/settings.h"

namespace velquo::lottery {

enum class BetMode { Random, Manual, Automatic };

// The user's own sets keep their numbers, 1 to 3.
enum class FavouriteSet { All, First, Second, Third, Even, Odd };
inline constexpr int kFewestFavourites = 12;

// What the marks on the board stand for.
enum class Marking { Bet, Favourites, Reduction };

// What the line under the board tells. The probabilities are shown along with `Bet`.
enum class Notice { None, Bet, AllNumbers, MarkedNumbers, EvenNumbers, OddNumbers };

// The board of 49 numbers, and the rules for marking it.
class BetSlip {
 public:
  NumberSet Marked() const { return marked_; }
  NumberSet Enabled() const { return enabled_; }
  int BetSize() const { return betSize_; }
  BetMode Mode() const { return mode_; }
  Marking Purpose() const { return purpose_; }
  Notice CurrentNotice() const { return notice_; }
  FavouriteSet ActiveFavouriteSet() const { return activeFavouriteSet_; }
  int ReductionNumberCount() const { return reductionNumberCount_; }
  bool IsMarkedByHand() const { return mode_ == BetMode::Manual || purpose_ != Marking::Bet; }

  void SetMode(BetMode mode);
  // Back to random bets, with the last one still on the board.
  void EndAutomaticMode() { mode_ = BetMode::Random; }

  void MakeRandomBet(int size, std::mt19937& random);
  // Does nothing unless the board is marked by hand.
  void Toggle(int number);
  // Marks `bet` in any mode, even where its numbers are not enabled.
  void ShowBet(NumberSet bet);
  void Clear();

  // One of the user's own sets is first put on the board, to be changed and confirmed.
  void ChooseFavourites(FavouriteSet set, const Settings& settings);
  // False, and nothing changes, when too few numbers are marked.
  bool UpdateFavouriteSet(Settings& settings);
  void BeginReduction(int numberCount);
  // Ends the marking of favourites or of a reduced system, and keeps nothing of it.
  void ReturnToSelectionMode();

 private:
  void BeginMarking(Marking purpose);
  void Activate(FavouriteSet set, NumberSet numbers);
  void ApplyFavouritesToBoard() { enabled_ = favourites_; }
  void Unmark(Notice notice);

  NumberSet marked_;
  NumberSet enabled_ = kAllNumbers;
  // A copy, since restoring the settings empties the stored sets.
  NumberSet favourites_ = kAllNumbers;
  int betSize_ = 0;
  BetMode mode_ = BetMode::Random;
  Marking purpose_ = Marking::Bet;
  Notice notice_ = Notice::None;
  FavouriteSet activeFavouriteSet_ = FavouriteSet::All;
  int reductionNumberCount_ = 0;
};

}  // namespace velquo::lottery

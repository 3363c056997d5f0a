/*
 * Holds the state of the board: which numbers are marked, which may be drawn, and what the marks
 * are for. The chosen favourites limit random bets through enabled_, which is opened to all
 * numbers while favourites or a reduction are being marked. Marking one of the user's sets starts
 * in ChooseFavourites and ends either in UpdateFavouriteSet, which stores it, or in
 * ReturnToSelectionMode, which drops it.
 */
#include "lottery/core/bet_slip.h"

namespace velquo::lottery {
namespace {

// Valid for the user's own sets alone: First gives 0 and Third gives 2.
int StoredSlot(FavouriteSet set) { return static_cast<int>(set) - static_cast<int>(FavouriteSet::First); }

}  // namespace

void BetSlip::SetMode(BetMode mode) {
  mode_ = mode;
  marked_ = {};
  notice_ = Notice::None;
  // The other modes keep betSize_ and the enabled numbers as they were.
  if (mode != BetMode::Manual) return;
  betSize_ = 0;
  ApplyFavouritesToBoard();
}

void BetSlip::MakeRandomBet(int size, std::mt19937& random) {
  ApplyFavouritesToBoard();
  ShowBet(DrawAtRandom(enabled_, size, random));
}

void BetSlip::Toggle(int number) {
  if (!IsMarkedByHand()) return;
  marked_.Toggle(number);
  // Marks made for favourites or a reduction are not a bet, so they leave the size and the notice
  // alone.
  if (purpose_ == Marking::Bet) ShowBet(marked_);
}

void BetSlip::ShowBet(NumberSet bet) {
  marked_ = bet;
  betSize_ = bet.Size();
  notice_ = IsBetSize(betSize_) ? Notice::Bet : Notice::None;
}

void BetSlip::Clear() { Unmark(purpose_ == Marking::Favourites ? notice_ : Notice::None); }

void BetSlip::ChooseFavourites(FavouriteSet set, const Settings& settings) {
  if (set == FavouriteSet::All) {
    Activate(set, kAllNumbers);
    Unmark(Notice::AllNumbers);
  } else if (set == FavouriteSet::Even) {
    Activate(set, NumberSet::From(2, 2));
    Unmark(Notice::EvenNumbers);
  } else if (set == FavouriteSet::Odd) {
    Activate(set, NumberSet::From(1, 2));
    Unmark(Notice::OddNumbers);
  } else {
    Activate(set, kAllNumbers);
    BeginMarking(Marking::Favourites);
    // Must follow BeginMarking, which empties the board. Number 1 is stored at index 0.
    for (const int number : kAllNumbers.Ascending()) {
      if (settings.FavouriteNumberSets[StoredSlot(set)][number - 1]) marked_.Insert(number);
    }
  }
}

bool BetSlip::UpdateFavouriteSet(Settings& settings) {
  if (marked_.Size() < kFewestFavourites) return false;
  for (const int number : kAllNumbers.Ascending()) {
    settings.FavouriteNumberSets[StoredSlot(activeFavouriteSet_)][number - 1] = marked_.Has(number);
  }
  // Has to come before Unmark, which would otherwise leave an empty set to activate.
  Activate(activeFavouriteSet_, marked_);
  purpose_ = Marking::Bet;
  Unmark(Notice::None);
  return true;
}

void BetSlip::BeginReduction(int numberCount) {
  reductionNumberCount_ = numberCount;
  BeginMarking(Marking::Reduction);
}

void BetSlip::ReturnToSelectionMode() {
  // ChooseFavourites has already made the unconfirmed set the active one, so giving up goes back
  // to all numbers.
  if (purpose_ == Marking::Favourites) Activate(FavouriteSet::All, kAllNumbers);
  purpose_ = Marking::Bet;
  Unmark(Notice::None);
}

void BetSlip::BeginMarking(Marking purpose) {
  purpose_ = purpose;
  enabled_ = kAllNumbers;
  Unmark(Notice::MarkedNumbers);
}

void BetSlip::Activate(FavouriteSet set, NumberSet numbers) {
  activeFavouriteSet_ = set;
  favourites_ = numbers;
  ApplyFavouritesToBoard();
}

// No bet is left to tell of, even when the board was showing a listed bet while favourites were being marked.
void BetSlip::Unmark(Notice notice) {
  marked_ = {};
  betSize_ = 0;
  notice_ = notice == Notice::Bet ? Notice::None : notice;
}

}  // namespace velquo::lottery

/*
 * Carries out the main button and the automatic mode. The main button first closes an open viewer,
 * and otherwise does what the marks on the board are for: list a bet, store the favourites or
 * apply a reduced system. Automatic mode makes random bets on the same board and lists them
 * through the same steps as a bet marked by hand.
 */
#include "lottery/core/bets_sheet.h"
#include "lottery/core/reduced_systems.h"
#include "lottery/ui/commands.h"
#include "texts/common.h"
#include "texts/lottery.h"

namespace velquo::lottery {
namespace {

QDate Today(const Workbench& bench) { return bench.Services.Computer.Now().date(); }

// An unset phrase is an empty line.
QString Lines(const Workbench& bench, std::initializer_list<Phrase> phrases) {
  QStringList lines;
  for (const Phrase phrase : phrases) lines << bench.Text(phrase);
  return lines.join('\n');
}

void RefuseMarks(Workbench& bench, const QString& text, Phrase title) {
  bench.Ask({.Text = text,
             .Title = bench.Text(title),
             .Style = BoxStyle::Error,
             .Icon = BoxIcon::Error,
             .MessageSoundId = Sound::Hey});
}

void SelectCurrentBet(Workbench& bench) {
  LotteryState& state = bench.State;
  if (state.Slip.BetSize() < kSmallestBet) return bench.Warn(ErrorCode::BetTooShort);
  if (state.Slip.BetSize() > kLargestBet) return bench.Warn(ErrorCode::BetTooLong);
  state.BetMade = true;
  // An empty board lists nothing, though BetMade is set by then.
  if (state.Slip.Marked().Size() == 0) return;

  state.List.Add(state.Slip.Marked(), Today(bench));
  const int count = state.List.SelectedBetCount();
  // Reaching the limit only informs, and the full list stays. The next bet goes one past it and
  // empties the list, itself included.
  if (count == kMaxSelectedBets) bench.Inform(bench.Text(Txt::LottoListIsFull), kLotteryTitle, Sound::Ooh);
  // As that warning announced.
  if (count == kMaxSelectedBets + 1) state.RemoveAllBets();
}

void UpdateFavouriteSet(Workbench& bench) {
  if (bench.State.Slip.UpdateFavouriteSet(bench.Services.Settings)) return;
  RefuseMarks(bench, bench.Text(Txt::LottoAtLeast12), Txt::LottoFavouritesTitle);
}

// An empty list has nothing to lose, so the question is skipped.
bool MayReplaceBets(Workbench& bench) {
  if (bench.State.List.Bets.empty()) return true;
  const BoxAnswer answer = bench.Ask(
      {.Text = Lines(bench, {Txt::LottoReplace1, Txt::LottoReplace2, Txt::LottoReplace3, Phrase(), Txt::LottoReplace4,
                             Txt::LottoReplace5, Phrase(), Txt::LottoReplace6, Txt::LottoReplace7}),
       .Title = bench.Text(Txt::LottoReductionTitle),
       .Style = BoxStyle::Information,
       .Buttons = ButtonSet::OkCancel,
       .Icon = BoxIcon::Information,
       .MessageSoundId = Sound::Info,
       .MayCloseItself = false});
  return answer.MessageBoxResult == 0;
}

void ApplyReducedSystem(Workbench& bench) {
  BetSlip& slip = bench.State.Slip;
  // Taken by value before the mode changes and the board is cleared, so the system is built from
  // the marks as they were when the button was pressed.
  const NumberSet marked = slip.Marked();
  // A refusal leaves the slip in reduction mode, so the marks can be corrected.
  if (marked.Size() != slip.ReductionNumberCount()) {
    const QString wanted = QString::number(slip.ReductionNumberCount()) + ' ' + bench.Text(Txt::LottoNumbers);
    return RefuseMarks(bench, bench.Text(Txt::LottoMustSelect) + ' ' + wanted + '.', Txt::LottoReductionTitle);
  }
  slip.ReturnToSelectionMode();
  // Refusing keeps the listed bets, but the slip has already left reduction mode.
  if (!MayReplaceBets(bench)) return;
  bench.State.ReplaceBets(BuildReductionTable(marked), Today(bench));
  bench.Inform(Lines(bench, {Txt::LottoReduced1, Txt::LottoReduced2}), bench.Text(Txt::LottoReductionTitle),
               Sound::Info);
}

std::optional<int> AskHowManyBets(Workbench& bench) {
  const BetList& list = bench.State.List;
  // The extra line break after the question leaves a blank line below it once the lines are
  // joined.
  const QStringList lines = {bench.Text(Txt::LottoHowManyBets) + '\n', bench.Text(Txt::LottoAtMost500),
                             QString::number(list.SelectedBetCount()) + ' ' + bench.Text(Txt::LottoSelectedNow),
                             QString::number(list.FreePlaces()) + ' ' + bench.Text(Txt::LottoAvailableNow)};
  const BoxAnswer answer =
      bench.Ask({.Text = lines.join("\n   "),
                 .Title = bench.Text(Txt::LotteryName) + "  -  " + bench.Text(Txt::LottoAutomaticMode),
                 .Style = BoxStyle::TextInput,
                 .Buttons = ButtonSet::OkCancel});
  // Cancelling and an unusable count both return nothing, but only the second gives a warning.
  if (answer.MessageBoxResult != 0) return std::nullopt;
  const std::optional<int> count = ReadBetCount(answer.InputBoxAnswer, list.FreePlaces(), bench.Owner.Numbers());
  if (!count) bench.Warn(ErrorCode::InvalidBetCount);
  return count;
}

}  // namespace

void PressMainButton(Workbench& bench) {
  const OperationScope scope = bench.BeginOperation(Txt::LottoBets);
  // While a viewer covers the board, a press just closes it and leaves the marks alone.
  if (bench.State.Shown != Viewer::None) return bench.State.CloseViewers();
  switch (bench.State.Slip.Purpose()) {
    case Marking::Favourites:
      return UpdateFavouriteSet(bench);
    case Marking::Reduction:
      return ApplyReducedSystem(bench);
    case Marking::Bet:
      return SelectCurrentBet(bench);
  }
}

void MakeAutomaticBets(Workbench& bench) {
  LotteryState& state = bench.State;
  state.Slip.SetMode(BetMode::Automatic);
  const OperationScope scope = bench.BeginOperation(Txt::LottoAutomaticMode);
  if (const std::optional<int> count = AskHowManyBets(bench)) {
    state.CloseViewers();
    for (int made = 0; made < *count; ++made) {
      // Marks the board and adds the numbers to the statistics. SelectCurrentBet then lists those
      // marks, so the two calls must stay in this order.
      state.MakeRandomBet(kDrawSize);
      SelectCurrentBet(bench);
    }
  }
  // Reached after a cancelled question too, so the slip does not stay in automatic mode.
  state.Slip.EndAutomaticMode();
}

}  // namespace velquo::lottery

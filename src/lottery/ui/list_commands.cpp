/*
 * Carries out the commands on the list of bets: showing, opening, saving and printing.
 * BetsModified ties them together: a successful save clears it, and OfferToSaveBets asks nothing
 * while it is false. A FileError from reading or writing ends here in a message box and does not
 * reach the caller.
 */
#include "lottery/core/bets_file.h"
#include "lottery/core/bets_sheet.h"
#include "lottery/ui/commands.h"
#include "platform/core/files.h"
#include "texts/common.h"
#include "texts/lottery.h"

namespace velquo::lottery {
namespace {

constexpr FileKind kBetsFile{Txt::LottoFileFilter, "lot"};

// Warns as a side effect when the list is empty, so callers just stop.
bool HasBets(Workbench& bench) {
  if (bench.State.List.Bets.empty()) bench.Warn(ErrorCode::NoBetsSelected);
  return !bench.State.List.Bets.empty();
}

bool WantsToSave(Workbench& bench) {
  const QString question = bench.Text(Txt::LottoYouHave) + ' ' + QString::number(bench.State.List.SelectedBetCount()) +
                           ' ' + bench.Text(Txt::LottoSelectedBets) + ".\n" + bench.Text(Txt::LottoSaveBeforeLeaving);
  const BoxAnswer answer = bench.Ask(
      {.Text = question, .Title = kLotteryTitle, .Buttons = ButtonSet::SaveDontSave, .MessageSoundId = Sound::Info});
  return answer.MessageBoxResult == 0;
}

}  // namespace

void ShowSelectedBets(Workbench& bench) {
  if (bench.RequireSelectedBets()) bench.State.ShowViewer(Viewer::SelectedBets);
}

void OpenBets(Workbench& bench) {
  const OperationScope scope = bench.BeginOperation(Txt::Files);
  const auto path = bench.Owner.ChooseDataFile(FileAction::Open, bench.Text(Txt::LottoOpenFile), kBetsFile);
  if (!path) return;
  try {
    // The file is read before the state adopts it, so a FileError from reading leaves the present
    // bets as they were.
    bench.State.AdoptFile(ReadBetsFile(*path));
  } catch (const FileError&) {
    bench.Services.Boxes.ShowErrorMessage(ErrorCode::DataFileDamaged);
  }
}

bool SaveBets(Workbench& bench) {
  const OperationScope scope = bench.BeginOperation(Txt::Save);
  if (!HasBets(bench)) return false;
  const auto path = bench.Owner.ChooseDataFile(FileAction::Save, bench.Text(Txt::LottoSaveFile), kBetsFile);
  if (!path) return false;
  try {
    WriteBetsFile(*path, bench.State.List);
  } catch (const FileError&) {
    bench.Services.Boxes.ShowErrorMessage(ErrorCode::SaveFailed);
    return false;
  }
  // Reached after a write without error, so a failed or cancelled save leaves the bets marked as
  // modified.
  bench.State.List.BetsModified = false;
  return true;
}

void OfferToSaveBets(Workbench& bench) {
  // An empty list is passed over even when modified, as SaveBets would refuse it and the question
  // would come back after each attempt.
  if (bench.State.List.Bets.empty() || !bench.State.List.BetsModified) return;
  while (WantsToSave(bench) && !SaveBets(bench)) continue;
}

void PrintBets(Workbench& bench) {
  const OperationScope scope = bench.BeginOperation(Txt::Print);
  if (HasBets(bench))
    bench.Services.Print(BetsSheet(bench.State.List, bench.Owner.UserLocale()), bench.Owner.ToolName());
}

}  // namespace velquo::lottery

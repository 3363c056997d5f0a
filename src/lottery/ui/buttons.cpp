/*
 * Builds two framed groups at the foot of the lottery window: a button for each bet size, and the
 * count of selected bets beside the main button. Presses change the state through bench.Command,
 * while captions, tips, colours and visibility are written by lambdas given to bench.Follow, which
 * read the state afresh. What a press does depends on the viewer shown and on how the slip is
 * marked, so a button's handler and its follower have to agree on these conditions.
 */
#include "lottery/ui/commands.h"
#include "lottery/ui/look.h"
#include "lottery/ui/parts.h"
#include "texts/common.h"
#include "texts/lottery.h"

namespace velquo::lottery {
namespace {

// Ignores the press while a viewer is shown. A slip marked by hand is cleared whatever the size,
// so size counts just for the random bet.
void PressBetSize(LotteryState& state, int size) {
  if (state.Shown != Viewer::None) return;
  state.Slip.IsMarkedByHand() ? state.Slip.Clear() : state.MakeRandomBet(size);
}

// While the board is marked by hand, the button of the single bet clears it and the others rest.
void AddBetSizeButton(Workbench& bench, QWidget* frame, int size) {
  // Buttons stand 480 apart and are 444 wide: index 0 starts at 84 and index 1 at 564, which
  // leaves a gap of 36.
  const int index = size - kSmallestBet;
  auto* button = Add<Button>(frame, ElementName("Command1", index), {84 + 480 * index, 348, 444, 396}, "", kKeyColours);
  button->setFont(BoldScreenFont(9.75));
  OnClick(button, bench.Command(Topic::kBetSizes, [&bench, size] { PressBetSize(bench.State, size); }));

  // Built once and copied into the follower, as it depends on the size and not on the state.
  const QString tip = bench.Owner.WithColon(size == kDrawSize ? Txt::LottoSingleBet : Txt::LottoMultipleBet) + ' ' +
                      QString::number(size) + ' ' + bench.Text(Txt::LottoNumbers);
  bench.Follow([&bench, button, size, tip] {
    const bool isByHand = bench.State.Slip.IsMarkedByHand();
    const bool clears = isByHand && size == kDrawSize;
    button->setEnabled(!isByHand || clears);
    button->setText(clears ? "c" : QString::number(size));
    button->setToolTip(clears ? bench.Text(Txt::LottoClearNumbersTip) : tip);
  });
}

// The index goes into the element name and need not follow the order from left to right: the slash
// has 2 but stands between 0 and 1.
Label* AddHeading(QWidget* frame, int index, int left, int width, const QString& text, Qt::Alignment alignment) {
  auto* heading = Add<Label>(frame, ElementName("Label1", index), {left, 48, width, 264}, text, alignment);
  heading->setFont(BoldScreenFont());
  SetTextColour(heading, kPlainText);
  return heading;
}

struct ButtonTexts {
  Phrase Caption;
  Phrase Tip;
};

ButtonTexts MainButtonTexts(const LotteryState& state) {
  // Tested first, so an open viewer turns the button into the closing one even while favourites or
  // a reduction are being marked.
  if (state.Shown != Viewer::None) return {Txt::LottoCloseViewers, Txt::LottoCloseViewersTip};
  if (state.Slip.Purpose() == Marking::Favourites) return {Txt::LottoUpdateFavourites, Txt::LottoUpdateFavouritesTip};
  if (state.Slip.Purpose() == Marking::Reduction) return {Txt::LottoReduce, Txt::LottoReduceTip};
  return {Txt::LottoSelect, Txt::LottoSelectTip};
}

void AddCancelButton(Workbench& bench) {
  auto* cancel =
      Add<Button>(bench.Owner.Client(), "command11", kCancelButtonPlace, bench.Text(Txt::Cancel), kKeyColours);
  OnClick(cancel, bench.Command(Topic::kCancelButton, [&bench] { bench.State.Slip.ReturnToSelectionMode(); }));
  bench.Follow([&bench, cancel] {
    const Marking purpose = bench.State.Slip.Purpose();
    cancel->setVisible(purpose != Marking::Bet);
    // The favourites tip is also set for an ordinary bet, but the button is hidden then.
    cancel->setToolTip(
        bench.Text(purpose == Marking::Reduction ? Txt::LottoCancelReductionTip : Txt::LottoCancelFavouritesTip));
  });
}

}  // namespace

void AddBetSizeButtons(Workbench& bench) {
  auto* frame = Add<Panel>(bench.Owner.Client(), "Shape1", {120, 4572, 3495, 828}, kFrame);
  Label* single = AddHeading(frame, 0, 120, 1524, bench.Text(Txt::LottoSingle), Qt::AlignRight);
  AddHeading(frame, 2, 1644, 204, "/", Qt::AlignCenter);
  Label* multiple = AddHeading(frame, 1, 1848, 1524, bench.Text(Txt::LottoMultiple), Qt::AlignLeft);
  bench.Follow([&slip = bench.State.Slip, single, multiple] {
    // Without a bet on the slip both headings stay plain; with one, exactly one of them is lit.
    const bool hasBet = slip.CurrentNotice() == Notice::Bet;
    SetTextColour(single, hasBet && slip.BetSize() == kDrawSize ? kLitText : kPlainText);
    SetTextColour(multiple, hasBet && slip.BetSize() != kDrawSize ? kLitText : kPlainText);
  });
  for (int size = kSmallestBet; size <= kLargestBet; ++size) AddBetSizeButton(bench, frame, size);
}

void AddSelectionButtons(Workbench& bench) {
  auto* frame = Add<Panel>(bench.Owner.Client(), "Shape2", {3720, 4572, 2415, 492}, kFrame);
  auto* count = Add<Label>(frame, "Label8", {48, 60, 636, 372}, "", Qt::AlignCenter);
  count->setFont(BoldScreenFont(12));
  count->setToolTip(bench.Text(Txt::LottoBetCountTip));
  SetTextColour(count, kLitText);
  bench.ExplainOnClick(count, Topic::kProbabilities);

  auto* button = Add<Button>(frame, "Command9", {720, 60, 1632, 372}, "", kMainKeyColours);
  button->setFont(BoldScreenFont());
  OnClick(button, bench.Command(Topic::kSelectButton, [&bench] { PressMainButton(bench); }));
  bench.Follow([&bench, count, button] {
    count->setText(QString::number(bench.State.List.SelectedBetCount()));
    const ButtonTexts texts = MainButtonTexts(bench.State);
    button->setText(bench.Text(texts.Caption));
    button->setToolTip(bench.Text(texts.Tip));
  });
  AddCancelButton(bench);
}

}  // namespace velquo::lottery

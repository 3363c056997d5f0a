/*
 * Shows the chance of each hit class for the bet on the slip, and a line of text on what is
 * marked. AddProbabilityPanel creates the labels once; followers then refill them from the slip
 * and hide both parts while a viewer is shown. The chances are worked out from the size of the
 * bet, not from its numbers. The button hands the current bet to the Analyser.
 */
#include "lottery/core/probabilities.h"
#include "lottery/ui/look.h"
#include "lottery/ui/parts.h"
#include "texts/common.h"
#include "texts/lottery.h"

namespace velquo::lottery {
namespace {

struct ClassRow {
  const char* Caption;
  const char* LabelName;
};

// The position links a row to the results of HitProbabilities, which are read with the same index,
// so the orders have to match: position 2, captioned 5, is shown in Label13.
constexpr ClassRow kClassRows[kHitClassCount] = {
    {"6", "Label12"}, {"5C", "Label11"}, {"5", "Label13"}, {"4", "Label14"},
    {"3", "Label15"}, {"2", "Label17"},  {"1", "Label18"}, {"0", "Label19"},
};

constexpr QColor kCaptionColour{255, 255, 255};
constexpr Surface kValueSurface{.Fill = {0, 12, 20, 150}, .Border = {160, 230, 230, 40}};

QString NoticeText(const BetSlip& slip, const Locale& locale) {
  const auto onlyWith = [&locale](Phrase set) { return locale.Text(Txt::LottoOnlyWith) + "  " + locale.Text(set); };
  switch (slip.CurrentNotice()) {
    case Notice::Bet:
      return BetEquivalence(slip.BetSize(), locale);
    case Notice::AllNumbers:
      return locale.Text(Txt::LottoAll49Numbers);
    case Notice::MarkedNumbers:
      return locale.Text(Txt::LottoMarkedNumbersOnly);
    case Notice::EvenNumbers:
      return onlyWith(Txt::LottoEvenNumbers);
    case Notice::OddNumbers:
      return onlyWith(Txt::LottoOddNumbers);
    case Notice::None:
      break;
  }
  // Notice::None leaves the switch and ends here, which empties the line.
  return {};
}

void AddNoticeLine(Workbench& bench) {
  auto* notice = Add<Label>(bench.Owner.Client(), "Label7", {120, 3708, 3495, 777}, "", Qt::AlignCenter);
  notice->SetSurface(kFrame);
  notice->setFont(ScreenFont(9));
  notice->setWordWrap(true);
  notice->setToolTip(bench.Text(Txt::LottoNoticeTip));
  SetTextColour(notice, kCaptionColour);
  bench.ExplainOnClick(notice, Topic::kProbabilities);
  bench.Follow([&bench, notice] {
    notice->setVisible(bench.State.Shown == Viewer::None);
    notice->setText(NoticeText(bench.State.Slip, bench.Owner.UserLocale()));
  });
}

Label* AddClassRow(Workbench& bench, QWidget* panel, int index) {
  // Rows are 396 apart and 348 high: row 0 starts at 444, row 1 at 840, and row 7 ends at 3564,
  // above the button at 3672.
  const int top = 444 + 396 * index;
  Add<Label>(panel, ElementName("Label3", index), {96, top, 468, 348}, kClassRows[index].Caption, Qt::AlignCenter)
      ->setFont(BoldScreenFont(9.75));
  auto* value = Add<Label>(panel, kClassRows[index].LabelName, {600, top, 1692, 348}, "", Qt::AlignRight);
  value->SetSurface(kValueSurface);
  value->setContentsMargins(8, 0, 8, 0);
  value->setFont(ScreenFont(10.5));
  SetTextColour(value, kLitText);
  bench.ExplainOnClick(value, Topic::kProbabilities);
  return value;
}

}  // namespace

void AddProbabilityPanel(Workbench& bench, Analyser& analyser) {
  AddNoticeLine(bench);
  auto* panel = Add<Panel>(bench.Owner.Client(), "Label4", {3720, 336, 2415, 4149}, kFrame);
  SetTextColour(panel, kCaptionColour);
  Add<Label>(panel, "Label2", {60, 72, 2295, 312}, bench.Text(Txt::LottoChanceOfHits), Qt::AlignCenter)
      ->setFont(BoldScreenFont());
  std::array<Label*, kHitClassCount> values{};
  for (int index = 0; index < kHitClassCount; ++index) values[index] = AddClassRow(bench, panel, index);

  auto* analyse = Add<Button>(panel, "Command6", {120, 3672, 2172, 372}, bench.Text(Txt::MoreInfo), kKeyColours);
  analyse->setToolTip(bench.Text(Txt::LottoAnalyseTip));
  OnClick(analyse, bench.Command(Topic::kAnalysis, [&analyser] { analyser.AnalyseCurrentBet(); }));

  // Copies the array of label pointers, since the local one is gone when the follower runs later.
  bench.Follow([&bench, panel, values, analyse] {
    const BetSlip& slip = bench.State.Slip;
    const bool hasBet = slip.CurrentNotice() == Notice::Bet;
    // Without a bet the size passed is 0, so the labels are still rewritten and don't keep the
    // values of an earlier bet.
    const auto probabilities = HitProbabilities(hasBet ? slip.BetSize() : 0, bench.Owner.UserLocale());
    for (int index = 0; index < kHitClassCount; ++index) {
      values[index]->setText(probabilities[index].Percentage);
      values[index]->setToolTip(probabilities[index].Description);
    }
    // Keeps the button from starting AnalyseCurrentBet while there is no bet.
    analyse->setEnabled(hasBet);
    panel->setVisible(bench.State.Shown == Viewer::None);
  });
}

}  // namespace velquo::lottery

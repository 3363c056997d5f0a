/*
 * Sets the game in use and turns the bets or draws held in the state into charts for the plotter
 * and a report for the report viewer. The two commands that chart bets first check that there are
 * bets, and tell the user when there are none.
 */
#include "lottery/core/bets_sheet.h"
#include "lottery/ui/commands.h"
#include "shell/ui/report_viewer.h"
#include "texts/common.h"
#include "texts/lottery.h"

namespace velquo::lottery {
namespace {

void ChartBets(Workbench& bench, const NumberCounts& counts, Phrase title) {
  bench.Services.Links.ShowSeriesInPlotter(BetsChart(counts, title, bench.Owner.UserLocale()));
}

}  // namespace

void ChooseGame(Workbench& bench, Game game) {
  const OperationScope scope = bench.BeginOperation(Txt::LottoGameType);
  if (game == Game::Gordo) {
    bench.Ask({.Text = bench.Text(Txt::LottoGordoNote),
               .Title = QString(kLotteryTitle) + " - " + bench.Text(Txt::LottoGameType),
               .Icon = BoxIcon::Information,
               .MessageSoundId = Sound::Info});
  }
  bench.State.GameType = game;
  // An open report may have been worked out for the game chosen before.
  bench.Services.Tools.Close(Tool::ReportViewer);
  // The draws are counted by GameType, so an open viewer turns to them; with no viewer open, none
  // is opened.
  if (bench.State.Shown != Viewer::None) bench.State.ShowViewer(Viewer::Draws);
}

void ChartBetsMade(Workbench& bench) {
  if (!bench.State.BetMade) return bench.Inform(bench.Text(Txt::LottoNoBetsMade), kLotteryTitle, Sound::Ooh);
  ChartBets(bench, bench.State.AllBetsNumberCount, Txt::BetsMadeChartTitle);
}

void ChartSelectedBets(Workbench& bench) {
  if (!bench.RequireSelectedBets()) return;
  ChartBets(bench, bench.State.List.SelectedBetsNumberCount, Txt::BetsSelectedChartTitle);
}

void ChartDraws(Workbench& bench, DrawSeries series) {
  const LotteryState& state = bench.State;
  bench.Services.Links.ShowSeriesInPlotter(
      DrawsChart(state.Database, state.GameType, series, bench.Owner.UserLocale()));
}

void ReportFrequencies(Workbench& bench, FrequencyOrder order) {
  // ShowReport passes on only a title and a text, so the centring is asked of the viewer here.
  bench.Services.Tools.Load<ReportViewer>(Tool::ReportViewer).SetAlignment(Qt::AlignHCenter);
  bench.ShowReport(FrequencyReport(bench.State.Database, bench.State.GameType, order, bench.Owner.UserLocale()));
}

}  // namespace velquo::lottery

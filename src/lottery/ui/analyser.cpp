/*
 * Compares bets with the past draws on the window's own thread, letting events through so that the
 * user can stop the work. The entry points gather the bets and hand them to Analyse, which returns
 * a report for each bet it finished. They then judge by the number of reports whether the run was
 * completed. The stop flag is shared between the cancel button, Stop() and the loop.
 */
#include "lottery/ui/analyser.h"

#include <QApplication>
#include <QProgressBar>

#include "lottery/core/analysis.h"
#include "lottery/ui/look.h"
#include "platform/ui/long_work.h"
#include "shell/ui/report_viewer.h"
#include "texts/common.h"
#include "texts/lottery.h"

namespace velquo::lottery {
namespace {

QProgressBar* AddProgressBar(QWidget* parent, int index, int top, ColourNumber bar, ColourNumber ground) {
  auto* progress = Add<QProgressBar>(parent, ElementName("ProgressBar1", index), {120, top, 6015, 48});
  progress->setTextVisible(false);
  progress->setStyleSheet(
      QString("QProgressBar { border: none; background: %1 } QProgressBar::chunk { background: %2 }")
          .arg(ToColour(ground).name(), ToColour(bar).name()));
  progress->hide();
  return progress;
}

void Start(QProgressBar* progress, int steps) {
  // A QProgressBar with a maximum of 0 shows an endless busy animation, so an empty run still gets
  // one step.
  progress->setMaximum(std::max(1, steps));
  progress->setValue(0);
  progress->show();
}

}  // namespace

Analyser::Analyser(Workbench& bench)
    : bench_(bench),
      drawsProgress_(AddProgressBar(bench.Owner.Client(), 0, 5472, 8454016, 8421631)),
      betsProgress_(AddProgressBar(bench.Owner.Client(), 1, 5412, 65535, 16711680)) {
  auto* cancel =
      Add<Button>(bench.Owner.Client(), "Command2", kCancelButtonPlace, bench.Text(Txt::Cancel), kKeyColours);
  cancel->setToolTip(bench.Text(Txt::LottoCancelAnalysisTip));
  OnClick(cancel, [this] { Stop(); });
  bench.Follow([&bench, cancel] { cancel->setVisible(bench.State.IsAnalysing); });
}

void Analyser::AnalyseCurrentBet() {
  const QStringList reports = Analyse({bench_.State.Slip.Marked()}, bench_.State.IsExpress);
  // A stopped analysis returns no report, and then nothing is shown.
  if (!reports.isEmpty()) Present(reports.first());
}

void Analyser::AnalyseListedBet(int row) {
  bench_.State.Slip.ShowBet(bench_.State.List.Bets[row].Numbers);
  AnalyseCurrentBet();
}

void Analyser::AnalyseAllBets() {
  std::vector<NumberSet> bets;
  // The numbers are copied out of the list first, so the run does not depend on the list while
  // events are handled.
  for (const ListedBet& bet : bench_.State.List.Bets) bets.push_back(bet.Numbers);
  Start(betsProgress_, static_cast<int>(bets.size()));
  const QStringList reports = Analyse(bets, true);
  betsProgress_->hide();
  // The window may have been closed during the run, and then there is nowhere to show a report.
  if (bench_.Owner.IsClosed()) return;

  // A full set of reports is joined into one. After a stop, the last finished bet's report is
  // shown without the sound, and if there is none, an open viewer is emptied but keeps its title.
  if (reports.size() == std::ssize(bets)) return Present(reports.join(""));
  if (!reports.isEmpty()) return bench_.ShowReport(reports.last());
  if (auto* viewer = bench_.Services.Tools.Find<ReportViewer>(Tool::ReportViewer)) {
    viewer->SetReport(viewer->windowTitle(), {});
  }
}

QStringList Analyser::Analyse(const std::vector<NumberSet>& bets, bool isExpress) {
  LotteryState& state = bench_.State;
  const BusyPointer busy;
  // Cleared before any event is let through, so an earlier stop does not end this run and a new
  // one is not lost.
  isStopAsked_ = false;
  state.IsAnalysing = true;
  bench_.ShowState();
  Start(drawsProgress_, state.Database.Count());
  // Lets the cancel button and the bar appear before the long loop begins.
  QApplication::processEvents();

  Breather breather;
  QStringList reports;
  for (const NumberSet bet : bets) {
    state.Slip.ShowBet(bet);
    BetAnalysis analysis(bet, state.Database, state.GameType);
    while (!isStopAsked_ && !analysis.IsComplete()) {
      analysis.Advance();
      breather.Breathe([&] {
        drawsProgress_->setValue(analysis.DrawsSeen());
        betsProgress_->setValue(static_cast<int>(reports.size()));
      });
    }
    // Also reached when the stop comes during the bet's last step. That bet is then left without a
    // report.
    if (isStopAsked_) break;
    reports << analysis.Report({.HasHeader = reports.isEmpty(), .IsExpress = isExpress}, bench_.Owner.UserLocale());
  }
  drawsProgress_->hide();
  state.IsAnalysing = false;
  return reports;
}

void Analyser::Present(const QString& report) {
  bench_.Services.PlaySoundEffect(Sound::Info);
  bench_.ShowReport(report);
}

}  // namespace velquo::lottery

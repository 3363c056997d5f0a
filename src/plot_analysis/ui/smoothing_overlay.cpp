/*
 * Replaces F(x) in the table by a smoothed copy, chosen from a menu with two methods, and restores
 * it on request. A choice asks for the number n, smooths the samples of F, hands the new column to
 * the table and rescales the plot. The method in force is kept here and the smoothed column in the
 * table, so both must change together. Boxes and long work can outlast the window, so each is
 * followed by a check that it is still open before the host is touched.
 */
#include "plot_analysis/ui/smoothing_overlay.h"

#include "platform/ui/long_work.h"
#include "shell/core/help_topics.h"
#include "texts/common.h"
#include "texts/plot_analysis.h"

namespace velquo::plot_analysis {
namespace {

QString Letter(SmoothingMethod method) { return method == SmoothingMethod::A ? "A" : "B"; }

}  // namespace

SmoothingOverlay::SmoothingOverlay(AnalysisContext& context) : context_(context) {
  // Lets other users of the context end the smoothing. The test avoids a needless rescaling when
  // there is none, and looks at the table as well as at the method recorded here.
  context.EndSmoothing = [this] {
    if (inForce_ || context_.Table().IsSmoothed()) SwitchOff();
  };
}

void SmoothingOverlay::AddMenuEntries(evaluator::MenuPlace place, QMenu* menu) {
  if (place != evaluator::MenuPlace::Smoothing) return;
  QMenu* smoothing = AddMenu(menu, "suavREDodu", ' ' + context_.Text(Txt::AnalysisSmoothingMenu));
  methods_[0] = AddTickEntry(smoothing, "suavePlot(0)", ' ' + context_.Text(Txt::AnalysisMethodA),
                             context_.Explaining(Topic::kPlotSmoothing, [this] { ChooseMethod(SmoothingMethod::A); }));
  methods_[1] = AddTickEntry(smoothing, "suavePlot(1)", ' ' + context_.Text(Txt::AnalysisMethodB),
                             context_.Explaining(Topic::kPlotSmoothing, [this] { ChooseMethod(SmoothingMethod::B); }));
  smoothing->addSeparator()->setObjectName("menusep9");
  showOriginal_ = AddTickEntry(smoothing, "muestrafxOrig", ' ' + context_.Text(Txt::AnalysisShowOriginalF), [this] {
    showsOriginal_ = !showsOriginal_;
    context_.Host.ShowUnsmoothedF(showsOriginal_);
    ShowState();
    context_.Host.RedrawPlot();
  });
  context_.StateShowers.push_back([this] { ShowState(); });
  ShowState();
}

void SmoothingOverlay::ShowState() {
  // This entry is created last, so once it exists the two method entries do too. Before that there
  // is nothing to show.
  if (!showOriginal_) return;
  // An empty optional equals neither method, so with no smoothing both ticks are off.
  methods_[0]->setChecked(inForce_ == SmoothingMethod::A);
  methods_[1]->setChecked(inForce_ == SmoothingMethod::B);
  showOriginal_->setEnabled(inForce_.has_value());
  showOriginal_->setChecked(showsOriginal_);
}

// Forgets the choice without asking the table to end its smoothing or rescaling the plot, which is
// what SwitchOff does.
void SmoothingOverlay::OnTableReplaced() {
  inForce_.reset();
  showsOriginal_ = false;
  context_.Host.ShowUnsmoothedF(false);
  ShowState();
}

void SmoothingOverlay::ChooseMethod(SmoothingMethod method) {
  const OperationScope scope = context_.BeginOperation(context_.Text(Txt::Smoothing));
  // Choosing the method in force again switches it off, without a question.
  if (inForce_ == method) return SwitchOff();
  const int rows = static_cast<int>(ReadSamples(context_.Table(), Column::F).Count());
  const std::optional<int> n = AskForN(method, rows);
  // Tested before `n`, which is also empty when the window was closed: SwitchOff would then work
  // on a closed window.
  if (context_.Window().IsClosed()) return;
  // A cancelled or refused entry also ends a smoothing already in force. With A in force, choosing
  // B and cancelling leaves F(x) as tabulated.
  if (!n) return SwitchOff();
  Smooth(method, *n);
}

// Returns n within the method's limits, or nothing after too few rows, a cancelled box or a bad
// entry. The user has already been told of a refusal, so the caller adds no message.
std::optional<int> SmoothingOverlay::AskForN(SmoothingMethod method, int rows) {
  const auto text = [this](Phrase phrase) { return context_.Text(phrase); };
  const QString title = "Velquo  -  DerarIvir  -  " + text(Txt::Smoothing) + ' ' + Letter(method);
  const bool isA = method == SmoothingMethod::A;
  const int fewest = isA ? kFewestRowsForA : kFewestRowsForB;
  MessageBoxes& boxes = context_.Window().Services().Boxes;
  if (rows < fewest) {
    boxes.ShowMessageBox({.Text = text(Txt::AnalysisSmoothingNeedsAtLeast) + ' ' + QString::number(fewest) + ' ' +
                                  text(Txt::AnalysisSmoothingNeedsPairs),
                          .Title = title,
                          .Style = BoxStyle::Information,
                          .Icon = BoxIcon::Information,
                          .MessageSoundId = Sound::Ooh});
    return std::nullopt;
  }
  // The limit for B grows out of the row count; the prompt, the check and the refusal below all
  // use this one value.
  const int most = MostNeighboursOfB(rows);
  const QString prompt = isA ? text(Txt::AnalysisSmoothingIntro) + '\n' + text(Txt::AnalysisSmoothingAMean) + '\n' +
                                   text(Txt::AnalysisSmoothingARepeat) + "\n\n" + text(Txt::AnalysisSmoothingARange) +
                                   "\n\n" + text(Txt::AnalysisSmoothingChoose) + '\n' +
                                   text(Txt::AnalysisSmoothingADefault)
                             : text(Txt::AnalysisSmoothingIntro) + '\n' + text(Txt::AnalysisSmoothingBMean) + '\n' +
                                   text(Txt::AnalysisSmoothingBNeighbours) + "\n\n" +
                                   text(Txt::AnalysisSmoothingBRange) + ' ' + QString::number(most) + ").\n\n" +
                                   text(Txt::AnalysisSmoothingChoose) + '\n' + text(Txt::AnalysisSmoothingBDefault);
  const BoxAnswer answer =
      boxes.ShowMessageBox({.Text = prompt,
                            .Title = title,
                            .Style = BoxStyle::TextInput,
                            .Buttons = ButtonSet::OkCancel,
                            .Icon = BoxIcon::Question,
                            .InputBoxDefault = QString::number(isA ? 2 : ProposedNeighboursOfB(rows))});
  if (context_.Window().IsClosed() || answer.MessageBoxResult == 1) return std::nullopt;
  const QString typed = answer.InputBoxAnswer.trimmed();
  bool isWhole = false;
  const int n = typed.toInt(&isWhole);
  // An empty text, letters or a number too large for an int leave `isWhole` false. A point or
  // comma is refused as well, so 3.0 is not taken for 3.
  if (!isWhole || typed.contains('.') || typed.contains(',')) {
    context_.ShowError(ErrorCode::InvalidEntry);
    return std::nullopt;
  }
  if (isA && (n < 1 || n > kMostPassesOfA)) {
    context_.ShowError(ErrorCode::NOutOfRange);
    return std::nullopt;
  }
  if (!isA && (n < kFewestNeighboursOfB || n > most)) {
    context_.ShowRefusal(context_.ErrorText(ErrorCode::NOutsideLimit) + QString::number(most) + '.', title);
    return std::nullopt;
  }
  return n;
}

void SmoothingOverlay::Smooth(SmoothingMethod method, int n) {
  // The work is done on a copy, and the table changes only once it is complete.
  const Samples f = ReadSamples(context_.Table(), Column::F);
  context_.BeginLongWork();
  std::optional<std::vector<double>> smoothed;
  if (method == SmoothingMethod::A) {
    smoothed = SmoothByA(f.Y, n, context_.KeepGoing());
  } else {
    smoothed = SmoothByB(f.Y, n);
  }
  context_.EndLongWork();
  if (context_.Window().IsClosed()) return;
  // An empty result means that no smoothed values came back, and F(x) returns to its tabulated
  // values.
  if (!smoothed) return SwitchOff();

  // One slot for each table row, filled only where F had a sample. With samples from rows 0 and 2
  // of three, slot 1 stays empty.
  std::vector<std::optional<double>> column(context_.Table().RowCount());
  for (int i = 0; i < f.Count(); ++i) column[f.Rows[i]] = (*smoothed)[i];
  // For B the note gives twice the half window, not the number typed: a half window of 3 shows as
  // 6.
  const QString suffix = method == SmoothingMethod::A ? "   (smooth A = " + QString::number(n) + ')'
                                                      : "   (smooth B = " + QString::number(2 * HalfWindowOfB(n)) + ')';
  // The table changes first, so that the scaling at the end sees the smoothed values.
  context_.Host.Table().BeginSmoothing(column, suffix);
  inForce_ = method;
  ShowState();
  context_.Host.AutoScalePlot();
}

// Also reached with nothing in force, when a first choice is cancelled; the plot is rescaled then
// too. The table is restored before the scaling, which must see the original values.
void SmoothingOverlay::SwitchOff() {
  BusyPointer busy;
  context_.Host.Table().EndSmoothing();
  inForce_.reset();
  showsOriginal_ = false;
  context_.Host.ShowUnsmoothedF(false);
  ShowState();
  context_.Host.AutoScalePlot();
}

}  // namespace velquo::plot_analysis

/*
 * Keeps what the analysis tools of a plot share: the owner of the results panel, the message boxes
 * and the bracket around long work. A change of owner runs the functions in StateShowers, through
 * which the tools update their own ticks. Long work runs between BeginLongWork and EndLongWork,
 * while its loop polls the function from KeepGoing.
 */
#include "plot_analysis/ui/analysis_context.h"

#include "platform/ui/button.h"
#include "platform/ui/long_work.h"
#include "plot_analysis/ui/results_panel.h"
#include "texts/plot_analysis.h"

namespace velquo::plot_analysis {

AnalysisContext::AnalysisContext(PlotHost& host) : Host(host) {}

AnalysisContext::~AnalysisContext() = default;

void AnalysisContext::ShowError(ErrorCode code) const { Window().Services().Boxes.ShowErrorMessage(code); }

void AnalysisContext::ShowRefusal(const QString& text, const QString& title) const {
  Window().Services().Boxes.ShowMessageBox(
      {.Text = text, .Title = title, .Style = BoxStyle::Error, .Icon = BoxIcon::Error, .MessageSoundId = Sound::Hey});
}

QString AnalysisContext::ErrorText(ErrorCode code) const {
  return ErrorMessageText(code, Window().Services().Session.UserLocale.TextLanguage);
}

void AnalysisContext::ShowStates() const {
  for (const auto& show : StateShowers) show();
}

std::function<void()> AnalysisContext::Explaining(int topic, std::function<void()> action) const {
  return Window().Services().Help.Explaining(topic, std::move(action));
}

QString AnalysisContext::Ordinal(int order) const {
  // An order outside 1 to 3 takes the nearest ordinal: 0 gives the first, 5 the third.
  constexpr Phrase kOrdinals[] = {Txt::AnalysisOrdinal1, Txt::AnalysisOrdinal2, Txt::AnalysisOrdinal3};
  return Text(kOrdinals[std::clamp(order, 1, 3) - 1]);
}

void AnalysisContext::TakeResults(ResultsUser user, int item) {
  ResultsOwner = user;
  ResultsItem = item;
  ShowStates();
}

void AnalysisContext::ReleaseResults() {
  // Cleared before the tools are told, so that Owns is already false when they set their ticks.
  ResultsOwner = ResultsUser::None;
  Results->hide();
  ShowStates();
}

void AnalysisContext::CloseResultsPanel() {
  Results->Clear();
  ReleaseResults();
  Host.RedrawPlot();
  Host.DrawingSurface()->setFocus();
}

void AnalysisContext::BeginLongWork() {
  // Forgets a stop asked of earlier work, which would end this one at its first poll.
  StopRequested = false;
  IsWorking = true;
  busy_ = std::make_unique<BusyPointer>();
  Host.SetBusy(true);
  EscapeButton->show();
  EscapeButton->raise();
}

void AnalysisContext::EndLongWork() {
  IsWorking = false;
  busy_.reset();
  EscapeButton->hide();
  if (!Window().IsClosed()) Host.SetBusy(false);
}

std::function<bool()> AnalysisContext::KeepGoing() {
  // Shared, because a std::function can be copied and all copies must use the same Breather.
  auto breather = std::make_shared<Breather>();
  return [this, breather] {
    // Comes before the two tests, as the events it lets through can change what they read.
    breather->Breathe();
    return !StopRequested && !Window().IsClosed();
  };
}

}  // namespace velquo::plot_analysis

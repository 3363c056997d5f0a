/*
 * Passes data between the four cards, which do not call each other. Showing a figure clears the
 * results and describes the figure in the parameter and result cards. A calculation reads the
 * parameters, asks about each constraint message, computes and shows the outcome. The language of
 * the loaded texts is remembered, so that they are loaded again once it has changed.
 */
#include "geometry/ui/boxes.h"
#include "geometry/ui/calculator_card.h"
#include "geometry/ui/figure_card.h"
#include "geometry/ui/geometry_tool.h"
#include "geometry/ui/parameter_card.h"
#include "geometry/ui/result_card.h"
#include "shell/core/help_topics.h"
#include "texts/common.h"
#include "texts/geometry.h"

namespace velquo::geometry {
namespace {

// Joins the four cards: a figure, its parameters, its results, and the calculator.
class GeometryWindow : public ToolWindow {
 public:
  explicit GeometryWindow(Shell& shell);

 private:
  void OnActivated(FocusChange) override;

  void ConnectCards();
  void AddAboutAndHelp();
  void LoadGeometryTexts();
  void DescribeFigure();
  void Calculate();

  FigureCard* figures_;
  ParameterCard* parameters_;
  ResultCard* results_;
  CalculatorCard* calculator_;
  Button* about_ = nullptr;
  Button* help_ = nullptr;
  // The constructor replaces this starting value when it loads the texts.
  Language textLanguage_ = Language::Spanish;
};

GeometryWindow::GeometryWindow(Shell& shell)
    : ToolWindow(shell, {.Name = "Geomet", .Size = {7305, 7305}, .Icon = "tools/geometry"}),
      figures_(Add<FigureCard>(Client(), "Shape1(0)", {144, 144, 3540, 4848}, *this)),
      parameters_(Add<ParameterCard>(Client(), "Shape1(1)", {3816, 144, 3336, 3072}, *this)),
      results_(Add<ResultCard>(Client(), "Shape1(2)", {144, 5112, 7008, 2052}, *this)),
      calculator_(Add<CalculatorCard>(Client(), "Shape1(3)", {3816, 3324, 3336, 1668}, *this)) {
  setWindowTitle(QString(' ') + kToolName);
  SetToolName(kToolName);
  // Red and green drop by one with each band while blue stays: band 56 gives 200, 200, 256.
  SetGradientBackground([](int band) { return Channels{256 - band, 256 - band, 256}; });
  // The order matters: loading the texts writes to both buttons made here, and showing the first
  // figure runs the callback set by ConnectCards().
  AddAboutAndHelp();
  ConnectCards();
  LoadGeometryTexts();
  figures_->ShowFigure(0);
}

void GeometryWindow::OnActivated(FocusChange) {
  // Each figure is described in the language of the moment, so the rest of the window has to follow.
  if (textLanguage_ == UserLocale().TextLanguage) return;
  LoadGeometryTexts();
  // Captions and notes come from the figure, not from LoadTexts(). The calculated values stay.
  DescribeFigure();
}

void GeometryWindow::ConnectCards() {
  figures_->OnFigureShown = [this] {
    // CopyToMemories() also reads the boxes of hidden slots, so a value left from the former
    // figure would be stored under the new one's name.
    results_->Clear();
    DescribeFigure();
  };
  parameters_->CalculatorAnswer = [this] { return calculator_->Answer(); };
  results_->OnCalculate = [this] { Calculate(); };
  results_->OnClearAll = [this] {
    parameters_->Clear();
    results_->Clear();
  };
  results_->OnCopyToMemories = [this] { results_->CopyToMemories(figures_->CurrentFigure().Name.In(UserLocale())); };
}

void GeometryWindow::AddAboutAndHelp() {
  about_ = AddAboutButton(Client(), "Image1", {6372, 204, 300, 300});
  help_ = AddHelpButton(Client(), "Image2", {6708, 204, 300, 300}, Topic::kGeometry);
  about_->setCursor(Qt::WhatsThisCursor);
  help_->setCursor(Qt::WhatsThisCursor);
}

void GeometryWindow::LoadGeometryTexts() {
  textLanguage_ = UserLocale().TextLanguage;
  figures_->LoadTexts();
  parameters_->LoadTexts();
  results_->LoadTexts();
  calculator_->LoadTexts();
  about_->setToolTip(Text(Txt::AboutEllipsis));
  help_->setToolTip(Text(Txt::ShowHelpTip));
}

void GeometryWindow::DescribeFigure() {
  parameters_->ShowParametersOf(figures_->CurrentFigure());
  results_->ShowSlotsOf(figures_->CurrentFigure());
}

void GeometryWindow::Calculate() {
  const OperationScope scope = BeginOperation(Txt::Calculation);
  // Refers into the card's constant table, so it stays valid while message boxes are open.
  const Figure& figure = figures_->CurrentFigure();
  const std::optional<ParameterValues> values = parameters_->ReadValues(figure);
  // Nothing has been cleared yet, so cancelling here leaves the former results on show.
  if (!values) return;

  results_->ShowFormulas(false);
  results_->Clear();
  const QString title = BoxTitle(*this, Txt::GeoCalculations);
  for (const QString& message : ConstraintMessages(figure, *values, UserLocale())) {
    // The first refusal ends the calculation with the result boxes already empty. It can also mean
    // that the window was closed, so no control may be touched after it.
    if (!AskToContinue(*this, title, ErrorText(*this, message), BoxStyle::Information)) return;
  }
  const Outcome outcome = ComputeFigure(figure, *values);
  // A failed outcome is shown too, with the values it holds, before the error box opens.
  results_->ShowOutcome(outcome);
  if (outcome.Failure) ShowError(*this, title, ErrorText(*this, Text(*outcome.Failure)));
}

}  // namespace
}  // namespace velquo::geometry

void velquo::RegisterGeometry(Shell& shell) { RegisterWindow<geometry::GeometryWindow>(shell, Tool::Geometry); }

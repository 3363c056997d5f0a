/*
 * Joins the input form, the table view and the evaluation into one window, and keeps the shared
 * values table and the plot window in step with them. Evaluate() checks the form, then either
 * lists a single result or tabulates into a separate table that replaces the shared one when it is
 * complete. Clearing the table also closes the plotter, so no plot stays open on rows that are
 * gone. An evaluation can open message boxes, so the code tests IsClosed() before it touches the
 * table or the view again.
 */
#include "evaluator/ui/evaluator_window.h"

#include "evaluator/core/table_sheets.h"
#include "evaluator/ui/plot/plot_window.h"
#include "platform/core/files.h"
#include "shell/core/help_topics.h"
#include "texts/common.h"
#include "texts/evaluator.h"

namespace velquo::evaluator {
namespace {

constexpr FileKind kFileKind = {Txt::EvalFileFilter, "evl"};
constexpr ButtonColours kMainKeyColours{.Face = {255, 214, 120}};

struct AngleUnit {
  const char* Name;
  double Factor;
};

constexpr AngleUnit kAngleUnits[] = {{"deg", kDegreeFactor}, {"gra", kGradFactor}, {"rad", kRadianFactor}};

}  // namespace

// The order matters beyond the tab order. The evaluation takes a reference to the form, and
// SetMode() uses the menu ticks, the form, the swap and plot keys and the view, so it has to come
// last.
EvaluatorWindow::EvaluatorWindow(Shell& shell, ValuesTable& table)
    : ToolWindow(shell, {.Name = "frmMain", .Size = {3495, 6315}, .Icon = "tools/evaluator"}), table_(table) {
  SetToolName("DizadOzozoravo");
  AddMenus();
  AddBackground();
  AddAngleKey();
  form_.emplace(*this, [this] { Evaluate(shell_.Session.AngleUnitFactor); });
  AddEvaluationKeys();
  view_.emplace(*this, table);
  AddTableKeys();
  evaluation_.emplace(*this, *form_);
  SetMode(kFunctionMode);
}

void EvaluatorWindow::ShowSeriesInPlotter(const PlotSeries& series) {
  hide();
  IntervalTexts interval = form_->Interval();
  interval.Start = series.IntervalStart;
  interval.End = series.IntervalEnd;
  form_->SetInterval(interval);
  // F and the constants are emptied because the rows come from the series and not from a formula.
  // G keeps its text.
  form_->SetFormulas({}, {}, form_->G());

  table_.Clear();
  // The row count grows with the rows: after two points, rows 0 and 1 are filled and the count is
  // 2. An empty series leaves the cleared table without rows.
  for (int row = 0; const QPointF point : series.Points) {
    table_.SetNumber(row, Column::X, point.x());
    table_.SetNumber(row, Column::F, point.y());
    table_.SetRowCount(++row);
  }
  table_.FillDerivativeColumns();
  table_.Titles = {
      .GraphTitle = series.GraphTitle, .GraphXTitle = series.GraphXTitle, .GraphYTitle = series.GraphYTitle};
  view_->ShowNewTable();

  auto& plot = shell_.Tools.Load<PlotWindow>(Tool::Plotter);
  plot.PrepareFor(series);
  plot.Open();
}

void EvaluatorWindow::Retabulate(const QString& start, const QString& end, bool withFewPoints) {
  IntervalTexts interval = form_->Interval();
  interval.Start = start;
  interval.End = end;
  form_->SetInterval(interval);
  if (withFewPoints) AskForFewPoints();
  // The unit is the one the present table was made with, not the session's. A table made in
  // radians is thus extended in radians even if the angle key now shows degrees.
  Evaluate(tableAngleUnitFactor_);
}

void EvaluatorWindow::OnPlotClosed() {
  plotKey_->setChecked(false);
  view_->Refresh();
  RestoreToNormal();
  CentreAcrossScreen();
}

void EvaluatorWindow::OnActivated(FocusChange change) {
  // Coming back from a message box must not disturb the user's choice of unit. Other activations
  // set it to the first entry, degrees, in the session as well.
  if (change == FocusChange::ModalBox) return;
  SetAngleUnit(0);
  // The key stays down only if it was down and the plot is still on show.
  plotKey_->setChecked(plotKey_->isChecked() && ShownPlot());
  view_->Refresh();
}

bool EvaluatorWindow::OnKeyPreview(QKeyEvent& key) {
  if (key.keyCombination() == (Qt::SHIFT | Qt::Key_F12)) view_->ToggleSidewaysScrolling();
  if (key.keyCombination() == (Qt::CTRL | Qt::Key_F12)) view_->ToggleEditMode();
  return false;
}

void EvaluatorWindow::AddMenus() {
  const auto caption = [this](Phrase text) { return ' ' + Text(text); };
  QMenu* file = AddMenu(MenuBar(), "mnuarch", Text(Txt::FileMenu));
  AddEntry(file, "mnuabre", caption(Txt::Open), [this] { OpenFile(); });
  AddEntry(file, "mnuguard", caption(Txt::Save), [this] { SaveFile(); });
  file->addSeparator()->setObjectName("mnubarra01");
  AddEntry(file, "imprimEval", caption(Txt::Print), [this] { PrintEvaluatorTable(); });

  QMenu* mode = AddMenu(MenuBar(), "mnuop", Text(Txt::EvalOperationMenu));
  functionEntry_ = AddTickEntry(mode, "mnufunc", caption(Txt::EvalFunction), [this] { SetMode(kFunctionMode); });
  mode->addSeparator()->setObjectName("mnubarra02");
  expressionEntry_ = AddTickEntry(mode, "mnuexpr", caption(Txt::EvalExpression), [this] { SetMode(kExpressionMode); });

  AddEntry(MenuBar(), "mnulistado", "?", [this] { shell_.Help.ShowContextHelp(Topic::kExpressionFunctions); });
  SetMenuBarColor({180, 208, 255});
}

void EvaluatorWindow::AddBackground() {
  // Each band is one step darker in all three channels: band 0 gives {180, 180, 255} and band 100
  // gives {80, 80, 155}.
  SetGradientBackground([](int band) { return Channels{180 - band, 180 - band, 255 - band}; });
  // No ink can be read on both ends of the gradient, so the captions stand on pale cards.
  constexpr Surface kCard = {.Fill = {255, 255, 255, 150}, .Radius = 7};
  for (const TwipRect place : {TwipRect{60, 660, 3375, 1530}, {60, 2250, 3375, 1770}, {60, 4080, 3375, 2175}}) {
    Add<Panel>(Client(), {}, place, kCard);
  }
}

void EvaluatorWindow::AddAngleKey() {
  // The remainder leads from the last unit back to the first: 0, 1, 2, then 0 again.
  AddKey("Command2", {150, 210, 765, 285}, Text(Txt::EvalAngle), Txt::AngleUnitTip,
         [this] { SetAngleUnit((angleUnit_ + 1) % std::ssize(kAngleUnits)); });
  angleDisplay_ = Add<Label>(Client(), "Label1", {1020, 210, 765, 285}, kAngleUnits[0].Name, Qt::AlignCenter);
  angleDisplay_->SetSurface({.Fill = Theme::kPaper, .Border = Theme::kOutline});
  angleDisplay_->setFont(BoldScreenFont());
  angleDisplay_->setToolTip(Text(Txt::EvalAngleDisplayTip));
  AddAboutButton(Client(), "Image6", {2865, 105, 480, 480});
}

void EvaluatorWindow::AddEvaluationKeys() {
  Button* evaluate = AddKey("cmdResult", {1140, 3660, 1125, 285}, Text(Txt::EvalEvaluate), Txt::EvalEvaluateTip,
                            [this] { Evaluate(shell_.Session.AngleUnitFactor); });
  evaluate->SetColours(kMainKeyColours);
  evaluate->setFont(BoldScreenFont());
  swapKey_ = AddKey("Command1", {2940, 3660, 405, 285}, "« »", Txt::EvalSwapTip, [this] { SwapFunctions(); });
}

void EvaluatorWindow::AddTableKeys() {
  plotKey_ = AddKey("plot", {150, 5790, 1425, 375}, "ReDodu On/Off", Txt::EvalPlotTip, [this] { OnPlotKey(); });
  plotKey_->setCheckable(true);
  plotKey_->SetColours(kMainKeyColours);
  AddKey("cmdClear", {1695, 5835, 765, 285}, Text(Txt::Clear), Txt::EvalClearTip, [this] { ClearValuesTable(); });
  AddKey("Command3", {2580, 5835, 765, 285}, Text(Txt::Exit), Txt::EvalExitTip, [this] { Close(); });
}

Button* EvaluatorWindow::AddKey(const QString& name, TwipRect place, const QString& caption, Phrase tip,
                                std::function<void()> action) {
  auto* key = Add<Button>(Client(), name, place, caption);
  key->setToolTip(Text(tip));
  OnClick(key, std::move(action));
  return key;
}

// A value other than the two known modes is stored, and saved again with the file, but leaves
// ticks, title and form as they were. The table is cleared in either case.
void EvaluatorWindow::SetMode(int mode) {
  evaluatorMode_ = mode;
  if (mode == kFunctionMode || mode == kExpressionMode) {
    const bool forFunctions = mode == kFunctionMode;
    functionEntry_->setChecked(forFunctions);
    expressionEntry_->setChecked(!forFunctions);
    setWindowTitle(' ' + Text(forFunctions ? Txt::EvalFunctionsTitle : Txt::EvalExpressionsTitle));
    form_->ShowMode(forFunctions);
    swapKey_->setEnabled(forFunctions);
    plotKey_->setVisible(forFunctions);
  }
  // This comes after the ticks are set, because the view is cleared for the mode that
  // IsForFunctions() reads from them.
  ClearValuesTable();
}

void EvaluatorWindow::SetAngleUnit(int unit) {
  angleUnit_ = unit;
  angleDisplay_->setText(kAngleUnits[unit].Name);
  shell_.Session.AngleUnitFactor = kAngleUnits[unit].Factor;
}

// The checks run before anything is changed, so a refused input leaves the old table and the edits
// in the view alone. The interval's tick, not the mode, decides between a table and a single
// result.
void EvaluatorWindow::Evaluate(double angleUnitFactor) {
  const OperationScope scope = BeginOperation(Txt::Calculation);
  if (form_->UsesInterval()) {
    if (const std::optional<ErrorCode> fault = CheckEnds(form_->Interval(), Numbers()))
      return RefuseInput(shell_, *fault);
  }
  if (form_->F().isEmpty()) return RefuseInput(shell_, ErrorCode::ExpressionMissing);
  view_->ForgetEdits();
  form_->UsesInterval() ? Tabulate(angleUnitFactor) : ListExpression();
}

void EvaluatorWindow::ListExpression() {
  // Only rows of a function table are cleared here. After a first expression the row count is
  // still zero, so further results are added below the earlier ones.
  if (table_.RowCount() > 0) ClearValuesTable();
  const std::optional<QString> result = evaluation_->EvaluateSingleExpression();
  if (result && !IsClosed()) view_->AddResult(*result);
}

void EvaluatorWindow::Tabulate(double angleUnitFactor) {
  // The test looks at the table about to be replaced. One row more than kFewPoints is tolerated,
  // so such a table does not cause the form's count to be rewritten.
  if (ShownPlot() && ShownPlot()->WantsFewPoints() && table_.RowCount() > kFewPoints + 1) AskForFewPoints();
  ValuesTable table = evaluation_->EvaluateFunctionTable(angleUnitFactor);
  // OnClosed() has cleared the shared table by then, and storing the new rows would fill it again
  // behind a closed window.
  if (IsClosed()) return;
  // Nothing was evaluated, or the user gave up. The old rows go too, and with them the plot.
  if (table.RowCount() == 0) return ClearValuesTable();
  table_ = std::move(table);
  // Kept for Retabulate(), since the session's unit may change while this table is still shown.
  tableAngleUnitFactor_ = angleUnitFactor;
  view_->ShowNewTable();
  if (PlotWindow* plot = ShownPlot()) {
    plot->OnTableReplaced();
    plot->Open();
  }
}

void EvaluatorWindow::AskForFewPoints() {
  IntervalTexts interval = form_->Interval();
  SetPointCount(interval, kFewPoints, Numbers());
  form_->SetInterval(interval);
}

void EvaluatorWindow::SwapFunctions() {
  const OperationScope scope = BeginOperation(Txt::EvalSwapFunctions);
  if (form_->F().isEmpty() || form_->G().isEmpty()) return RefuseInput(shell_, ErrorCode::ExpressionMissing);
  // With F = "sin(x)" and G = "x^2" the boxes now hold "x^2" and "sin(x)". Both must be filled, or
  // F would end up empty and could not be evaluated.
  form_->SetFormulas(form_->Constants(), form_->G(), form_->F());
  Evaluate(shell_.Session.AngleUnitFactor);
  if (ShownPlot()) OnPlotKey();
}

void EvaluatorWindow::ClearValuesTable() {
  table_.Clear();
  view_->ShowCleared(IsForFunctions());
  shell_.Tools.Close(Tool::Plotter);
}

// Clicking a checkable button changes its state before this runs, so the state read here is the
// one the user wants. Where no plot can be shown, the key has to be released again.
void EvaluatorWindow::OnPlotKey() {
  const OperationScope scope = BeginOperation(Txt::EvalXYInterval);
  if (!plotKey_->isChecked()) {
    shell_.Tools.Close(Tool::Plotter);
    return;
  }
  // A cell still being typed in must reach the table before the first F cell is tested, or a value
  // just entered there would count as missing.
  view_->CommitCell();
  if (table_.IsEmpty(0, Column::F)) return plotKey_->setChecked(false);
  if (!view_->AdoptEdits()) {
    plotKey_->setChecked(false);
    return RefuseInput(shell_, ErrorCode::DataCountsDiffer);
  }
  Window& plot = shell_.Tools.Load(Tool::Plotter);
  plot.RestoreToNormal();
  // The plot takes this window's height before it is docked, so that the two stand side by side at
  // equal height.
  plot.resize(plot.width(), height());
  DockWindowBeside(*this, plot, DockSide::Right);
}

// A plot window that is loaded but hidden counts as none, so callers may take a null result to
// mean that there is nothing on screen to update.
PlotWindow* EvaluatorWindow::ShownPlot() const {
  return shell_.Tools.IsShown(Tool::Plotter) ? shell_.Tools.Find<PlotWindow>(Tool::Plotter) : nullptr;
}

void EvaluatorWindow::OpenFile() {
  const OperationScope scope = BeginOperation(Txt::Open);
  const std::optional<QString> path = ChooseDataFile(FileAction::Open, Text(Txt::EvalOpenTitle), kFileKind);
  if (!path) return;
  try {
    const EvaluatorFile file = LoadEvaluatorFile(*path, Numbers());
    // The file has been read completely by now, so a damaged one leaves the window unchanged. The
    // mode comes before the texts because setting it alters the form and clears the table.
    SetMode(file.EvaluatorMode);
    form_->SetInterval(file.Interval);
    form_->SetFormulas(file.Constants, file.F, file.G);
  } catch (const FileError&) {
    shell_.Boxes.ShowErrorMessage(ErrorCode::DataFileDamaged);
  }
}

void EvaluatorWindow::SaveFile() {
  const OperationScope scope = BeginOperation(Txt::Save);
  if (form_->F().isEmpty()) return RefuseInput(shell_, ErrorCode::ExpressionMissing);
  const std::optional<QString> path = ChooseDataFile(FileAction::Save, Text(Txt::EvalSaveTitle), kFileKind);
  if (!path) return;
  try {
    SaveEvaluatorFile(*path, {evaluatorMode_, form_->Interval(), form_->Constants(), form_->F(), form_->G()});
  } catch (const FileError&) {
    shell_.Boxes.ShowErrorMessage(ErrorCode::SaveFailed);
  }
}

void EvaluatorWindow::PrintEvaluatorTable() {
  const OperationScope scope = BeginOperation(Txt::Print);
  // Function titles get a prefix, as in "F (x) = sin(x)", while an expression is printed bare.
  // Without table rows the count comes from the listed expression results, and if that is zero
  // too, nothing is printed.
  const Listing listing = {.Banner = Txt::EvalBanner,
                           .TitleF = (IsForFunctions() ? "F (x) = " : "") + form_->F(),
                           .TitleG = (IsForFunctions() ? "G (x) = " : "") + form_->G(),
                           .HeadingX = view_->Heading(Column::X),
                           .HeadingF = view_->Heading(Column::F),
                           .RowCount = table_.RowCount() > 0 ? table_.RowCount() : view_->ExpressionResultCount(),
                           .WithG = table_.HasG};
  if (listing.RowCount == 0) {
    shell_.Boxes.ShowErrorMessage(ErrorCode::ValuesTableEmpty, {.Style = BoxStyle::Warning});
    return;
  }
  shell_.Print(ValuesTableSheet(UserLocale(), table_, listing), ToolName(), ErrorCode::ValuesTablePrintFailed);
}

}  // namespace velquo::evaluator

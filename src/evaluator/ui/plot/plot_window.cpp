/*
 * Turns the values table into a picture and redraws it when the bounds, options or colours change.
 * AutoScalePlot fits the bound boxes to the table and has them repaired, ApplyAxisScale reads them
 * back into scale_, and RedrawPlot refreshes the overlays, updates the menus and paints picture_.
 * The paint event only copies that picture to the surface. Overlays hear of changes through Tell,
 * and a printed graph goes through the same Draw as the screen, with another view.
 */
#include "evaluator/ui/plot/plot_window.h"

#include <QPainter>
#include <QScopedValueRollback>

#include "evaluator/core/plot_renderer.h"
#include "texts/common.h"
#include "texts/plotter.h"

namespace velquo::evaluator {
namespace {

constexpr char kToolName[] = "DerarIvir";
constexpr TwipSize kFirstSize = {7845, 5790};
constexpr TwipSize kSmallestSize = {6450, 5685};
// From the foot of the Y axis, in design pixels.
constexpr QPointF kAboutOffset(-59, 15);

}  // namespace

PlotWindow::PlotWindow(Shell& shell, Workspace& workspace)
    : ToolWindow(shell,
                 {.Name = "Form100", .Size = kFirstSize, .Frame = WindowFrame::Sizable, .Icon = "tools/plotter"}),
      table_(workspace.Table),
      surface_(Add<QWidget>(Client(), "Picture2", {0, 0, kFirstSize.Width, kFirstSize.Height})),
      cursor_(*this),
      bounds_(*this, {.OnTypingChanged = [this] { ApplyLocks(); },
                      .OnXChanged = [this] { Tell(&PlotOverlay::OnXBoundChanged); },
                      .OnEntered = [this](bool isXBound) { OnBoundEntered(isXBound); }}),
      about_(AddAboutButton(surface_, "Image6", {0, 0, 480, 480})),
      notes_(*this),
      palette_(new PalettePanel(*this, [this] { ApplyColours(); })),
      texts_(new TextsPanel(*this, options_.ShowsLegends)) {
  setWindowTitle(" Velquo Orbena  -  DerarIvir");
  SetToolName(kToolName);
  Client()->setMinimumSize(ToPixels(kSmallestSize));
  about_->setCursor(Qt::WhatsThisCursor);
  ConnectSurface();
  if (workspace.MakeOverlays) overlays_ = workspace.MakeOverlays(*this);
  // The menus come after the overlays, because AddOverlayEntries reaches only those that are
  // already in overlays_.
  menus_.emplace(*this);
  SetMenuBarColor({255, 224, 192});
  ApplyColours();
  ArrangeControls();
  surface_->setFocus();
}

void PlotWindow::OnTableReplaced() {
  // Its undo copy holds the titles of the table that has gone.
  texts_->Dismiss();
  Tell(&PlotOverlay::OnTableReplaced);
}

void PlotWindow::PrepareFor(const PlotSeries& series) {
  OnTableReplaced();
  options_.ShowsBars = series.AsBars;
  options_.PlotDecimals = series.Decimals;
  RestoreToNormal();
  CentreOnScreen();
}

bool PlotWindow::WantsFewPoints() const { return std::ranges::any_of(overlays_, &PlotOverlay::WantsFewPoints); }

void PlotWindow::SelectPlotDecimals(int decimals) {
  options_.PlotDecimals = decimals;
  AutoScalePlot();
}

void PlotWindow::ToggleG() {
  options_.ShowsG = !options_.ShowsG;
  // G(x) and a derivative exclude each other, here and in ShowDerivative. Both options are settled
  // before the overlays are told, so they see the final state.
  if (options_.ShowsG) options_.DerivativeOrder = 0;
  OnShownCurvesChanged();
  AutoScalePlot(options_.ShowsG ? AutoScaleMode::Both : AutoScaleMode::F);
  surface_->setFocus();
}

void PlotWindow::ToggleBars() {
  options_.ShowsBars = !options_.ShowsBars;
  // Without bars the bounds are fitted afresh in the last mode, now without the bar base. With
  // bars the present bounds stay and are only given room.
  if (!options_.ShowsBars) return AutoScalePlot();
  bounds_.MakeRoomForBars();
  ApplyAxisScale();
  cursor_.ShowGraphicCursor();
}

void PlotWindow::ToggleForcedOrigin() {
  bounds_.ToggleForcedOrigin();
  ApplyAxisScale();
}

bool PlotWindow::PrintGraph(Medium paper) {
  // Draw never refreshes, so the overlays must be brought up to date before the sheet asks for the
  // drawing.
  RefreshOverlays();
  // The sheet holds no plain pointer to the window: a drawing asked for after the window is gone
  // does nothing.
  const auto draw = [window = QPointer(this)](PlotCanvas& canvas) {
    if (window) window->Draw(canvas);
  };
  return Print(GraphSheet(UserLocale(), ViewFor(paper), draw), ErrorCode::PrintFailed) == PrintOutcome::Printed;
}

void PlotWindow::PrintValuesTable() {
  const Listing listing = {.Banner = Txt::PlotBanner,
                           .TitleF = table_.Titles.GraphTitle,
                           .TitleG = table_.Titles.GraphTitleG,
                           .RowCount = table_.RowCount(),
                           .WithG = options_.ShowsG};
  Print(ValuesTableSheet(UserLocale(), table_, listing), ErrorCode::ValuesTablePrintFailed);
}

void PlotWindow::PrintResultsTable(const ResultsTable& results) {
  Print(ResultsTableSheet(UserLocale(), table_.Titles.GraphTitle, results), ErrorCode::ValuesTablePrintFailed);
}

void PlotWindow::RedrawPlot() {
  if (!isVisible()) return;  // Opening the window draws it.
  // When an overlay calls this from its own Refresh, the nested pass returns at once and only the
  // menus and the picture are renewed.
  RefreshOverlays();
  menus_->ShowState();
  PaintPicture();
}

void PlotWindow::AutoScalePlot(std::optional<AutoScaleMode> mode) {
  autoScaleMode_ = mode.value_or(autoScaleMode_);
  DataBounds data = MeasureTable(table_, autoScaleMode_, options_.DerivativeOrder);
  // The bar base must join the data before Fit, or the fitted bounds could leave it out.
  if (options_.ShowsBars) IncludeBarBase(data);
  bounds_.Fit(data);
  ValidateAxisBounds();
  ApplyAxisScale();
  cursor_.ShowGraphicCursor();
}

void PlotWindow::ValidateAxisBounds() {
  // The arrow keys move the cursor too, and must not spoil a number that is half typed.
  if (!bounds_.IsTyping()) bounds_.Repair();
  Tell(&PlotOverlay::OnBoundsValidated, bounds_.ShownX());
}

void PlotWindow::ShowDerivative(int order) {
  if (order == options_.DerivativeOrder) return;
  if (order > 0) HideG();
  options_.DerivativeOrder = order;
  OnShownCurvesChanged();
}

void PlotWindow::HideG() {
  // The exchange clears the option and tells whether G(x) was shown, so a second call has no
  // effect.
  if (!std::exchange(options_.ShowsG, false)) return;
  OnShownCurvesChanged();
  // Bounds fitted with G(x) in mind are fitted again to F alone; in mode F they can stay.
  if (autoScaleMode_ != AutoScaleMode::F) AutoScalePlot(AutoScaleMode::F);
}

bool PlotWindow::RetabulateWithFewPoints() {
  // A table of 60 rows is left alone; one of 61 is tabulated again.
  if (!Source() || table_.RowCount() <= kFewPoints) return false;
  Source()->Retabulate(bounds_.XMinText(), bounds_.XMaxText(), true);
  return true;
}

void PlotWindow::SetBusy(bool busy) {
  isBusy_ = busy;
  // The surface takes the focus before the boxes are disabled, since Qt moves the focus away from
  // a control that is disabled while holding it.
  if (busy) surface_->setFocus();
  bounds_.SetEnabled(!busy);
  ApplyLocks();
}

void PlotWindow::OnActivated(FocusChange change) {
  if (change == FocusChange::ModalBox) return;
  Tell(&PlotOverlay::OnActivated);
  // A new table may have no G(x), and the option must be off before the curves are measured.
  if (!table_.HasG) HideG();
  AutoScalePlot();
}

bool PlotWindow::OnKeyPreview(QKeyEvent& key) {
  if (key.key() == Qt::Key_Escape) Tell(&PlotOverlay::OnEscape);
  if (key.key() == Qt::Key_Left && !isBusy_) cursor_.Step(-1);
  if (key.key() == Qt::Key_Right && !isBusy_) cursor_.Step(1);
  return false;
}

void PlotWindow::OnClosed() {
  // The overlays hear of the closing before the smoothing of the shared table ends, and the
  // evaluator after it.
  Tell(&PlotOverlay::OnClosed);
  table_.EndSmoothing();
  if (Source()) Source()->OnPlotClosed();
}

void PlotWindow::ConnectSurface() {
  surface_->setFocusPolicy(Qt::StrongFocus);
  surface_->setMouseTracking(true);
  // The handler below covers the surface with picture_, so Qt need not erase the background first,
  // which could flicker.
  surface_->setAttribute(Qt::WA_OpaquePaintEvent);
  OnEvent(surface_, QEvent::Paint, [this](QEvent&) {
    QPainter(surface_).drawPixmap(0, 0, picture_);
    return true;
  });
  OnEvent(surface_, QEvent::MouseMove, [this](QEvent& event) {
    cursor_.ShowPointer(static_cast<QMouseEvent&>(event).position());
    return false;
  });
  OnMousePress(surface_, [this](QMouseEvent& mouse) {
    if (mouse.button() == Qt::LeftButton && !isBusy_) cursor_.DropAt(PointAt(mouse.position()).x());
  });
  OnPopupRequest(surface_, [this](QPoint at) {
    // Controls that have no popup of their own pass the request on.
    const QWidget* control = surface_->childAt(surface_->mapFromGlobal(at));
    if (!control) menus_->PopUpOptions(at);
  });
  OnEvent(Client(), QEvent::Resize, [this](QEvent&) {
    OnResized();
    return false;
  });
}

void PlotWindow::OnResized() {
  surface_->resize(Client()->size().expandedTo(ToPixels(kSmallestSize)));
  // This gives scale_ the new size, which the panels' corner and the overlays' OnResized rely on.
  ArrangeControls();
  palette_->MoveToCorner();
  texts_->MoveToCorner();
  Tell(&PlotOverlay::OnResized);
  if (isVisible()) PaintPicture();
}

void PlotWindow::OnBoundEntered(bool isXBound) {
  ValidateAxisBounds();
  // The bounds are repaired by now, but scale_ still has the old ones, so an overlay can act
  // before the view changes.
  if (isXBound) Tell(&PlotOverlay::OnXBoundEntered);
  ApplyAxisScale();
  cursor_.ShowGraphicCursor();
  // The new table is asked for last, with the repaired texts. A Y bound needs none, as it leaves
  // the tabulated range alone.
  if (isXBound && Source()) Source()->Retabulate(bounds_.XMinText(), bounds_.XMaxText(), false);
}

void PlotWindow::OnShownCurvesChanged() {
  if (!options_.ShowsG) cursor_.LeaveG();
  ArrangeControls();
  Tell(&PlotOverlay::OnShownCurvesChanged);
}

void PlotWindow::ApplyColours() {
  const auto colour = [this](PlotColorElement element) { return ColourOf(shell_.Settings.PlotColorTable, element); };
  SetBackground(colour(PlotColorElement::Background));
  bounds_.SetColours(colour(PlotColorElement::Axes), colour(PlotColorElement::Background));
  cursor_.SetInk(colour(PlotColorElement::F));
  notes_.SetInk(colour(PlotColorElement::Text));
  RedrawPlot();
}

void PlotWindow::ApplyLocks() {
  // The lock is worked out from both causes each time, so the end of typing cannot unlock a busy
  // window, nor the end of work a half-typed bound.
  const bool locked = isBusy_ || bounds_.IsTyping();
  menus_->SetLocked(locked);
  for (QWidget* control : lockables_) control->setEnabled(!locked);
}

void PlotWindow::ApplyAxisScale() {
  // This scale has the new bounds but not yet the surface size. ArrangeControls builds it again
  // with both, so it must run before the redraw.
  scale_ = PlotScale(bounds_.Read(scale_.Bounds()));
  ArrangeControls();
  RedrawPlot();
}

void PlotWindow::ArrangeControls() {
  // The scale comes first because the controls below are placed by it. The size is divided by
  // kDesignScale, as the scale works in design pixels.
  scale_ = PlotScale(scale_.Bounds(), QSizeF(surface_->size()) / kDesignScale);
  bounds_.Arrange();
  cursor_.Arrange();
  notes_.RepositionAnnotations();
  about_->move(((scale_.Area().bottomLeft() + kAboutOffset) * kDesignScale).toPoint());
}

void PlotWindow::RefreshOverlays() {
  // An overlay may ask for a redraw while it refreshes; without this flag that would recurse.
  if (isRefreshing_) return;
  const QScopedValueRollback refreshing(isRefreshing_, true);
  for (const auto& overlay : overlays_) {
    // A Refresh may open a box, and the window may be closed meanwhile, so this is asked before
    // each overlay.
    if (!IsClosed()) overlay->Refresh();
  }
}

void PlotWindow::PaintPicture() {
  const double ratio = devicePixelRatioF();
  // The pixmap is sized in device pixels: a surface of 800 by 600 at ratio 1.5 needs 1200 by 900.
  // Setting the same ratio on it lets the painter go on working in the surface's own coordinates.
  const QSize pixels = surface_->size() * ratio;
  if (picture_.size() != pixels) picture_ = QPixmap(pixels);
  picture_.setDevicePixelRatio(ratio);
  picture_.fill(ColourOf(shell_.Settings.PlotColorTable, PlotColorElement::Background));
  QPainter painter(&picture_);
  PlotCanvas canvas(painter, surface_->rect(), ViewFor(Medium::Screen));
  Draw(canvas);
  surface_->update();
}

void PlotWindow::Draw(PlotCanvas& canvas) const {
  PrintAnywhere(canvas, table_, [&] {
    for (const auto& overlay : overlays_) overlay->Draw(canvas);
  });
  // On the screen the notes are kept out of the picture; on paper they are drawn last, above the
  // curves.
  if (canvas.IsPaper()) notes_.Print(canvas);
}

PlotView PlotWindow::ViewFor(Medium target) const {
  return {scale_, options_, shell_.Settings.PlotColorTable, Numbers(), target, UserLocale().TextLanguage};
}

PrintOutcome PlotWindow::Print(const Sheet& sheet, ErrorCode failure) {
  // The scope must live until the shell has finished printing, so it is a named local.
  const OperationScope scope = BeginOperation(Txt::Print);
  return shell_.Print(sheet, ToolName(), failure);
}

TableSource* PlotWindow::Source() const {
  return shell_.Tools.IsShown(Tool::Evaluator) ? shell_.Tools.Find<TableSource>(Tool::Evaluator) : nullptr;
}

}  // namespace velquo::evaluator

#include "shell/ui/report_viewer.h"

#include <QPlainTextEdit>

#include "platform/ui/pictures.h"
#include "shell/core/sheets.h"
#include "texts/shell.h"

namespace velquo {
namespace {

constexpr QColor kDarkGreen{0, 64, 0};
constexpr QColor kGreen{0, 255, 0};
constexpr ButtonColours kButtonColours{
    .Face = {0, 128, 0}, .Text = {255, 255, 128}, .HoverFace = {0, 192, 0}, .HoverText = {255, 0, 0}};

}  // namespace

ReportViewer::ReportViewer(Shell& shell)
    : ToolWindow(shell, {.Name = "Form20", .Size = {5025, 5805}, .Frame = WindowFrame::Dialog, .Icon = "tools/report"}),
      panel_(Add<QWidget>(Client(), "Frame3", {30, 60, 4965, 5685})),
      report_(Add<QPlainTextEdit>(panel_, "Text3", {60, 60, 4845, 5145})) {
  SetBackground(kDarkGreen);
  report_->setFrameShape(QFrame::NoFrame);
  report_->setFont(ScreenFont(points_, Typeface::Mono));
  report_->setTabChangesFocus(true);
  report_->viewport()->setCursor(QCursor(PicturePixmap("common/text_pointer", {24, 24}, devicePixelRatioF()), 1, 1));
  SetColours(report_, kGreen, kDarkGreen);
  SetAlignment(Qt::AlignHCenter);
  OnPopupRequest(report_, [this](QPoint) { ChooseFont(); });

  AddButton("Command5", 1080, "Imprimir", [this] { Print(); });
  AddButton("Command6", 2820, "Cerrar", [this] { Close(); });
}

void ReportViewer::ShowReport(const QString& caption, const QString& text) {
  SetAlignment(Qt::AlignLeft);
  SetReport(caption, text);
  CentreOnScreen();
  Open();
}

// A report belongs to the tool that shows it, whose name its error boxes carry.
void ReportViewer::SetReport(const QString& caption, const QString& text) {
  const auto* owner = dynamic_cast<const ToolWindow*>(shell_.Windows.UserWindow());
  if (owner && owner != this) SetToolName(owner->ToolName());
  setWindowTitle(caption);
  report_->setPlainText(text);
}

void ReportViewer::SetAlignment(Qt::Alignment alignment) {
  QTextOption option = report_->document()->defaultTextOption();
  option.setAlignment(alignment);
  report_->document()->setDefaultTextOption(option);
}

// The lottery stands aside for its reports, and goes back to the middle.
void ReportViewer::OnClosed() {
  if (!shell_.Tools.IsShown(Tool::Lottery)) return;
  Window& lottery = shell_.Tools.Load(Tool::Lottery);
  lottery.RestoreToNormal();
  lottery.CentreAcrossScreen();
}

void ReportViewer::AddButton(const QString& name, int left, const QString& caption, std::function<void()> action) {
  OnClick(Add<Button>(panel_, name, {left, 5280, 945, 315}, caption, kButtonColours), std::move(action));
}

void ReportViewer::ChooseFont() {
  const std::optional<FontChoice> choice = shell_.StandardDialogs.ChooseFont(FamilyName(Typeface::Mono), kGreen, this);
  if (!choice) return;
  points_ = choice->Font.pointSizeF();
  QFont font = choice->Font;
  font.setPixelSize(FontPixels(points_));
  report_->setFont(font);
  SetColours(report_, choice->Colour, kDarkGreen);
}

void ReportViewer::Print() {
  const QString family = report_->font().family();
  if (family != FamilyName(Typeface::Mono)) {
    const BoxAnswer answer = shell_.Boxes.ShowMessageBox(
        {.Text = Text(Txt::ReportMadeForCourier) + "\n\n" + Text(Txt::ReportFontMayPrintBadly),
         .Title = Text(Txt::ReportPrintTitle),
         .Style = BoxStyle::Information,
         .Buttons = ButtonSet::OkCancel,
         .Icon = BoxIcon::Information});
    if (answer.MessageBoxResult != 0) return;
  }
  shell_.Print(ReportSheet(UserLocale(), report_->toPlainText(), family, points_), ToolName());
}

}  // namespace velquo

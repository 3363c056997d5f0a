/*
 * Builds a hidden, draggable panel on the drawing surface and keeps it in view. Changes of size
 * and moves to the corner go through MoveIntoView, which clamps to the parent. Dismiss only hides
 * the panel, so it can be opened again.
 */
#include "evaluator/ui/plot/plot_panel.h"

#include "texts/common.h"

namespace velquo::evaluator {
namespace {

constexpr int kTitleHeight = 255;
constexpr int kCloseBoxSide = 225;
constexpr QColor kTitleBlue{24, 100, 176};
constexpr ButtonColours kKeyColours{.Face = {255, 192, 128}, .Text = {0, 0, 255}, .HoverText = {255, 0, 0}};

}  // namespace

PlotPanel::PlotPanel(PlotHost& host, const PlotPanelDesign& design, const QString& title,
                     std::function<void()> onCloseBox)
    : Panel({.Fill = design.Face, .Border = kTitleBlue}, host.DrawingSurface()),
      host_(host),
      title_(Add<Label>(this, design.TitleName, {}, title, Qt::AlignCenter)),
      closeBox_(
          Add<PictureButton>(this, design.CloseName, {}, "common/close", host.Frame().Text(Txt::CancelOrCloseTip))) {
  setObjectName(design.Name);
  Resize(design.Size);
  setCursor(Qt::ArrowCursor);
  // Otherwise a click on the bare panel would also reach the drawing surface, where a left press
  // drops the graphic cursor.
  setAttribute(Qt::WA_NoMousePropagation);
  hide();

  title_->SetSurface({.Fill = kTitleBlue});
  title_->setContentsMargins(ToPixels(kTitleHeight), 0, ToPixels(kTitleHeight), 0);
  title_->setFont(BoldScreenFont());
  SetTextColour(title_, design.TitleInk);
  OnClick(closeBox_, std::move(onCloseBox));
  MoveFormByDrag(this, this);
  host.AddLockable(this);
}

void PlotPanel::Resize(TwipSize size) {
  Place(title_, {0, 0, size.Width, kTitleHeight});
  // The box leaves 15 twips above and below: 15 + 225 + 15 = 255, the title height.
  Place(closeBox_, {size.Width - kCloseBoxSide - 45, 15, kCloseBoxSide, kCloseBoxSide});
  if (ToPixels(size) == this->size()) return;
  resize(ToPixels(size));
  if (parentWidget()) MoveIntoView(this, pos());
}

Button* PlotPanel::AddKey(const QString& name, TwipRect place, Phrase caption, Phrase tip,
                          std::function<void()> action) {
  auto* key = Add<Button>(this, name, place, host_.Frame().Text(caption), kKeyColours);
  key->setToolTip(host_.Frame().Text(tip));
  OnClick(key, std::move(action));
  return key;
}

void PlotPanel::MoveToCorner() { MoveIntoView(this, host_.Scale().Area().topLeft() * kDesignScale); }

void PlotPanel::OpenAtCorner() {
  MoveToCorner();
  show();
  raise();
}

void PlotPanel::Dismiss() {
  // The focus moves first, as Qt would otherwise pass it to another control when its holder is
  // hidden.
  host_.DrawingSurface()->setFocus();
  hide();
}

void MoveIntoView(QWidget* control, QPointF topLeft) {
  // A child larger than its parent gets slack 0 and stays at 0; std::clamp must not get an upper
  // end below the lower. With slack 200, a wanted x of 350 becomes 200.
  const QSize slack = (control->parentWidget()->size() - control->size()).expandedTo({0, 0});
  const QPoint wanted = topLeft.toPoint();
  control->move(std::clamp(wanted.x(), 0, slack.width()), std::clamp(wanted.y(), 0, slack.height()));
}

}  // namespace velquo::evaluator

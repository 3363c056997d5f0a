/*
 * Keeps the text notes on the plot: it creates and moves them, opens their menu and prints them. A
 * note is a label whose centre is anchored in plot coordinates, so it can be placed anew when the
 * scale changes. One entry box serves both new and existing notes, with entry_ telling which, and
 * current_ names the note being modified. CloseEntry() must therefore run before current_ changes,
 * or the hidden caption of the old note would not come back.
 */
#include "evaluator/ui/plot/annotations.h"

#include <QLineEdit>

#include "evaluator/ui/plot/plot_panel.h"
#include "platform/ui/events.h"
#include "texts/common.h"
#include "texts/plotter.h"

namespace velquo::evaluator {
namespace {

constexpr TwipRect kEntryBoxPlace = {1290, 5010, 975, 270};
// From the corner of the entry box to that of the text in it.
constexpr QPointF kTextInset = QPointF(3, 3) * kDesignScale;

QPointF HalfSize(const QWidget* widget) { return QPointF(widget->width(), widget->height()) / 2; }

}  // namespace

Annotations::Annotations(PlotHost& host)
    : host_(host),
      entryBox_(Add<QLineEdit>(host.DrawingSurface(), "Text4", kEntryBoxPlace)),
      menu_(AddPopupMenu(host.DrawingSurface(), "LabelMnu")) {
  AddEntryBox();
  AddMenu();
}

int Annotations::PlaceAnnotation(const QString& text, QPointF corner) {
  CloseEntry();
  Write(AddNote(), text, host_.PixelOf(corner));
  return current_;
}

void Annotations::Remove(int number) {
  // The entry is closed while the note still exists, because CloseEntry() looks it up to show its
  // caption. An unknown number is ignored.
  if (entry_ == Entry::Modifying && number == current_) CloseEntry();
  if (const auto removed = notes_.extract(number)) delete removed.mapped().Caption;
}

void Annotations::BeginNew() {
  if (entry_ == Entry::New) return;
  CloseEntry();
  const QRectF area = host_.Scale().Area();
  // If the box was left outside the plot area, it returns to a place near the bottom left corner,
  // 5 units in and 27 up. Otherwise it opens where the user last had it.
  if (!area.contains(QPointF(entryBox_->pos()) / kDesignScale)) {
    entryBox_->move(((area.bottomLeft() + QPointF(5, -27)) * kDesignScale).toPoint());
  }
  OpenEntry(Entry::New);
}

void Annotations::RepositionAnnotations() {
  for (const auto& [number, note] : notes_) {
    // The anchor is the centre, so half the size is taken off: a caption of 60 by 14 with its
    // anchor at pixel (200, 100) goes to (170, 93).
    note.Caption->move((host_.PixelOf(note.Anchor) - HalfSize(note.Caption)).toPoint());
  }
}

void Annotations::SetInk(const QColor& ink) {
  ink_ = ink;
  for (const auto& [number, note] : notes_) SetTextColour(note.Caption, ink);
}

void Annotations::Print(PlotCanvas& canvas) const {
  for (const auto& [number, note] : notes_) {
    // A caption is hidden while its text is in the entry box. isHidden() asks about the label
    // itself, so notes still print if the window around them is not visible.
    if (note.Caption->isHidden()) continue;
    canvas.DrawText(canvas.Scale().ToSurface(note.Anchor), note.Caption->text(),
                    {.Alignment = Qt::AlignCenter, .Points = 8});
  }
}

void Annotations::AddMenu() {
  const auto add = [this](int index, Phrase caption, std::function<void()> action) {
    AddEntry(menu_, ElementName("LabelOpts", index), ' ' + host_.Frame().Text(caption), std::move(action));
  };
  add(0, Txt::PlotModifyOrMove, [this] { BeginModifying(); });
  add(1, Txt::Clear, [this] { Delete(false); });
  menu_->addSeparator()->setObjectName("LabelOpts(2)");
  add(3, Txt::PlotDeleteAll, [this] { Delete(true); });
  host_.AddLockable(menu_);
}

void Annotations::AddEntryBox() {
  entryBox_->hide();
  entryBox_->setFont(BoldScreenFont());
  entryBox_->setCursor(Qt::ArrowCursor);
  entryBox_->setAccessibleName(host_.Frame().Text(Txt::PlotAnnotations));
  MoveFormByDrag(entryBox_, entryBox_);
  OnEnterKey(entryBox_, [this] { AcceptEntry(); });
  OnKeyPress(entryBox_, [this](QKeyEvent& key) {
    if (key.key() == Qt::Key_Escape) CloseEntry();
    return false;
  });
  Connect(entryBox_, &QLineEdit::textChanged, entryBox_, [box = entryBox_](const QString& text) {
    // The box's height serves as spare room: a text 150 pixels wide in a box 20 high asks for 170.
    // The result stays between the design width and half the drawing surface.
    const int wanted = box->fontMetrics().horizontalAdvance(text) + box->height();
    box->resize(std::clamp(wanted, ToPixels(kEntryBoxPlace.Width), box->parentWidget()->width() / 2), box->height());
  });
}

int Annotations::AddNote() {
  current_ = ++annotationCount_;
  auto* caption = new Label(host_.DrawingSurface());
  caption->setObjectName(ElementName("Label11", current_));
  caption->setFont(BoldScreenFont());
  caption->setCursor(Qt::PointingHandCursor);
  // Without this a click on a note would also reach the plot beneath it.
  caption->setAttribute(Qt::WA_NoMousePropagation);
  caption->stackUnder(entryBox_);
  SetTextColour(caption, ink_);
  // The number is copied into the handler, since current_ will have moved on to other notes by the
  // time of a click.
  OnMouseRelease(
      caption, [this, number = current_](QMouseEvent& mouse) { OpenMenuOf(number, mouse.globalPosition().toPoint()); });
  notes_[current_] = {caption, {}};
  return current_;
}

void Annotations::Write(int number, const QString& text, QPointF boxCorner) {
  Note& note = notes_.at(number);
  note.Caption->setText(text);
  note.Caption->resize(note.Caption->fontMetrics().size(0, text) + QSize(2, 0));
  note.Caption->move((boxCorner + kTextInset).toPoint());
  note.Caption->show();
  // Taken after the label has its final size and position, as both enter into the centre.
  note.Anchor = host_.PointAt(note.Caption->pos() + HalfSize(note.Caption));
}

void Annotations::OpenMenuOf(int number, QPoint at) {
  if (entry_ == Entry::New || !menu_->isEnabled()) return;
  CloseEntry();
  current_ = number;
  menu_->popup(at);
}

void Annotations::BeginModifying() {
  if (!Exists(current_)) return;
  Label* caption = notes_.at(current_).Caption;
  caption->hide();
  entryBox_->setText(caption->text());
  // Write() adds the inset again, so accepting a box that has not been moved puts the text back
  // where it was.
  MoveIntoView(entryBox_, caption->pos() - kTextInset);
  OpenEntry(Entry::Modifying);
}

void Annotations::OpenEntry(Entry entry) {
  entry_ = entry;
  entryBox_->show();
  entryBox_->setFocus();
  entryBox_->selectAll();
}

void Annotations::AcceptEntry() {
  if (entryBox_->text().isEmpty()) return;
  Write(entry_ == Entry::Modifying ? current_ : AddNote(), entryBox_->text(), entryBox_->pos());
  CloseEntry();
}

void Annotations::CloseEntry() {
  if (entry_ == Entry::Modifying) notes_.at(current_).Caption->show();
  entry_ = Entry::Closed;
  host_.DrawingSurface()->setFocus();
  entryBox_->hide();
}

void Annotations::Delete(bool all) {
  Remove(current_);
  if (all) {
    // Numbers are not reused after single deletions, so the loop meets gaps, which Remove()
    // ignores. It ends with the counter at zero, and the next note is number 1 again.
    for (; annotationCount_ > 0; --annotationCount_) Remove(annotationCount_);
  }
  host_.RedrawPlot();
}

}  // namespace velquo::evaluator

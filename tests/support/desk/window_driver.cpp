/*
 * Turns calls that name a control into the mouse, key and menu input a user would give, and reads
 * back what the controls show. Most actions go through Usable or FocusedControl, which bring the
 * window to the front before the control is used, and end with the settle callback, so their
 * effects have run when they return. Settling may destroy the window or its controls, so a
 * reference to a control should not be kept from one action to the next.
 */
#include "support/desk/window_driver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace velquo {
namespace {

// Desk::DealWith catches this type, so a failure inside a box handler is reported there.
[[noreturn]] void Fail(const QString& reason) { throw std::runtime_error(reason.toStdString()); }

// Lists, grids and text areas take mouse input on their viewport, not on the outer widget.
QWidget* MouseTarget(QWidget& control) {
  const auto* area = qobject_cast<QAbstractScrollArea*>(&control);
  return area ? area->viewport() : &control;
}

// A check box or radio button reacts only on its indicator and its caption.
QPoint ClickPoint(QWidget& control) {
  const bool hasIndicator = qobject_cast<QCheckBox*>(&control) || qobject_cast<QRadioButton*>(&control);
  // The indicator sits at the left edge, so x = 6 hits it. In a box 200 pixels wide with a short
  // caption, the centre at 100 would hit neither.
  return hasIndicator ? QPoint(6, control.height() / 2) : MouseTarget(control)->rect().center();
}

void ClickAt(QWidget& control, QPoint point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {}) {
  // The click may destroy the control; the pointer then turns null, and the check below stops
  // before the control is used again.
  const QPointer<QWidget> target = MouseTarget(control);
  QTest::mouseClick(target, button, modifiers, point);
  if (button != Qt::RightButton || !target || control.contextMenuPolicy() != Qt::CustomContextMenu) return;
  // QTest sends just the mouse events, so the request for a context menu that normally follows a
  // right click is sent by hand.
  QContextMenuEvent request(QContextMenuEvent::Mouse, point, target->mapToGlobal(point));
  QApplication::sendEvent(target, &request);
}

// QTest sends only the second press of a double click.
void DoubleClickAt(QWidget& control, QPoint point) {
  QWidget* target = MouseTarget(control);
  QTest::mouseClick(target, Qt::LeftButton, {}, point);
  QTest::mouseDClick(target, Qt::LeftButton, {}, point);
  QTest::mouseRelease(target, Qt::LeftButton, {}, point);
}

QPoint CellPoint(QAbstractItemView& view, int row, int column) {
  const QModelIndex cell = view.model()->index(row, column);
  if (!cell.isValid()) Fail(QString("%1 has no cell %2, %3").arg(view.objectName()).arg(row).arg(column));
  // Scrolling comes first, since a cell out of view has its rectangle outside the viewport.
  // Clipping then keeps the point in sight: for a cell 500 pixels wide in a viewport of 200, the
  // click lands near 100, not 250.
  view.scrollTo(cell);
  return view.visualRect(cell).intersected(view.viewport()->rect()).center();
}

const QAbstractItemModel& ModelOf(const QWidget& control) {
  if (const auto* combo = qobject_cast<const QComboBox*>(&control)) return *combo->model();
  return *dynamic_cast<const QAbstractItemView&>(control).model();
}

// A button also counts when it has neither text nor an accessible name. Check boxes and radio
// buttons are judged by width: one that needs 120 pixels but has 100 is clipped. Other kinds of
// widget never count.
bool IsClipped(const QWidget& widget) {
  if (const auto* label = dynamic_cast<const Label*>(&widget)) return label->IsClipped();
  if (const auto* button = dynamic_cast<const Button*>(&widget)) {
    return button->IsClipped() || (button->text().isEmpty() && button->accessibleName().isEmpty());
  }
  const bool hasIndicator = qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget);
  return hasIndicator && !widget.property("text").toString().isEmpty() && widget.sizeHint().width() > widget.width();
}

}  // namespace

QWidget& WindowDriver::Window() const {
  if (!window_) Fail("The window has been closed");
  return *window_;
}

void WindowDriver::Click(const QString& name, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  QWidget& control = Usable(name);
  ClickAt(control, ClickPoint(control), button, modifiers);
  settle_();
}

void WindowDriver::DoubleClick(const QString& name) {
  QWidget& control = Usable(name);
  DoubleClickAt(control, ClickPoint(control));
  settle_();
}

void WindowDriver::ClickCell(const QString& name, int row, int column, Qt::MouseButton button) {
  auto& view = dynamic_cast<QAbstractItemView&>(Usable(name));
  ClickAt(view, CellPoint(view, row, column), button);
  settle_();
}

void WindowDriver::DoubleClickCell(const QString& name, int row, int column) {
  auto& view = dynamic_cast<QAbstractItemView&>(Usable(name));
  DoubleClickAt(view, CellPoint(view, row, column));
  settle_();
}

void WindowDriver::Select(const QString& name, int row) {
  auto* combo = qobject_cast<QComboBox*>(&Usable(name));
  if (!combo) return ClickCell(name, row);
  combo->setCurrentIndex(row);
  // Setting the index from code does not emit this signal, which Qt keeps for a choice made by the
  // user, so handlers connected to it would not run.
  emit combo->activated(row);
  settle_();
}

void WindowDriver::Choose(const QString& entry) {
  // An open popup is closed first; its entry is then found by name among the window's objects and
  // triggered directly.
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  Activate();
  auto& action = Find<QAction>(entry);
  if (!action.isEnabled() || !action.isVisible()) Fail("The menu entry cannot be chosen: " + entry);
  action.trigger();
  settle_();
}

void WindowDriver::Fill(const QString& name, const QString& text) {
  QWidget& box = Usable(name);
  box.setFocus(Qt::MouseFocusReason);
  // Lets handlers of the focus change run before the text is selected, so they cannot undo the
  // selection.
  settle_();
  const auto* combo = qobject_cast<QComboBox*>(&box);
  // Called by name because line edits and text areas share no base class with selectAll. A combo
  // box must be editable, as otherwise it has no line edit.
  QMetaObject::invokeMethod(combo ? combo->lineEdit() : &box, "selectAll");
  // The first typed character replaces the selection; empty text has none, so Delete clears the
  // box.
  text.isEmpty() ? Press(Qt::Key_Delete) : Type(text);
}

void WindowDriver::Type(const QString& text) {
  for (const QChar character : text) {
    const bool isEnter = character == '\r';
    // The key code comes from the upper-case letter while the event's text keeps the case: "a" is
    // sent as Key_A with the text "a".
    const auto key = isEnter ? Qt::Key_Return : static_cast<Qt::Key>(character.toUpper().unicode());
    // The focus is looked up again for each character, since the one before may have moved it.
    QTest::sendKeyEvent(QTest::Click, &FocusedControl(), key, QString(character), Qt::NoModifier);
    settle_();
  }
}

void WindowDriver::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(&FocusedControl(), key, modifiers);
  settle_();
}

void WindowDriver::Close() {
  Window().close();
  settle_();
}

QString WindowDriver::Text(const QString& name) const {
  const QObject& control = Find<QObject>(name);
  // A control lacks the properties of other kinds and returns an invalid value for them, so the
  // first valid one is its text. An empty text is still valid and is returned as such.
  for (const char* property : {"plainText", "currentText", "text"}) {
    if (const QVariant text = control.property(property); text.isValid()) return text.toString();
  }
  Fail(name + " shows no text");
}

QString WindowDriver::Cell(const QString& name, int row, int column) const {
  return ModelOf(Find(name)).index(row, column).data().toString();
}

QStringList WindowDriver::Rows(const QString& name, int column) const {
  // Reading the model includes rows that are scrolled out of view.
  const QAbstractItemModel& model = ModelOf(Find(name));
  QStringList rows;
  for (int row = 0; row < model.rowCount(); ++row) rows << model.index(row, column).data().toString();
  return rows;
}

// Going through properties lets these three queries work on menu entries as well as widgets. A
// control without the property gives false.
bool WindowDriver::IsVisible(const QString& name) const { return Find<QObject>(name).property("visible").toBool(); }

bool WindowDriver::IsEnabled(const QString& name) const { return Find<QObject>(name).property("enabled").toBool(); }

bool WindowDriver::IsChecked(const QString& name) const { return Find<QObject>(name).property("checked").toBool(); }

QStringList WindowDriver::ClippedTexts() const {
  QStringList clipped;
  for (const QWidget* widget : Window().findChildren<QWidget*>()) {
    if (widget->isVisible() && IsClipped(*widget)) {
      clipped << widget->objectName() + ": " + widget->property("text").toString();
    }
  }
  return clipped;
}

void WindowDriver::Activate() const {
  // An active window returns at once, without another round of settling.
  if (Window().isActiveWindow()) return;
  Window().activateWindow();
  settle_();
}

QWidget& WindowDriver::Usable(const QString& name) const {
  Activate();
  QWidget& control = Find(name);
  // Both checks also fail when a parent is hidden or disabled.
  if (!control.isVisible() || !control.isEnabled()) Fail("The control is hidden or disabled: " + name);
  return control;
}

QWidget& WindowDriver::FocusedControl() const {
  Activate();
  // With no focused control, keys go to the window itself.
  return Window().focusWidget() ? *Window().focusWidget() : Window();
}

}  // namespace velquo

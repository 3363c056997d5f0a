/*
 * Lets plain functions react to a widget's events without subclassing it. OnEvent hangs a Watcher
 * on the target, and the key, mouse and focus functions build on it; a handler that returns true
 * keeps the event from the widget. Watcher and Later run their handlers through RunGuarded, which
 * goes by way of the window's tracker when there is one. Qt asks the filter installed last first,
 * so the order of calls on one widget matters once a handler takes events.
 */
#include "platform/ui/events.h"

#include <algorithm>
#include <memory>
#include <optional>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include "platform/ui/placement.h"
#include "platform/ui/window.h"

namespace velquo {
namespace {

// An event filter for one type of event. It is a child of its target and is deleted with it, so
// nobody has to keep or release it.
class Watcher : public QObject {
 public:
  Watcher(QObject* target, QEvent::Type type, std::function<bool(QEvent&)> handler)
      : QObject(target), type_(type), handler_(std::move(handler)) {
    target->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != type_) return false;
    // Stays false unless the handler ran to its return; the event then goes on to the widget.
    bool isTaken = false;
    RunGuarded(parent(), [&] { isTaken = handler_(*event); });
    return isTaken;
  }

 private:
  QEvent::Type type_;
  std::function<bool(QEvent&)> handler_;
};

// A scroll area gets its mouse events on the viewport, not on itself. Keys still go to the widget,
// so the key functions do not use this.
QWidget* MouseTarget(QWidget* widget) {
  const auto* area = qobject_cast<QAbstractScrollArea*>(widget);
  return area ? area->viewport() : widget;
}

void OnMouse(QWidget* widget, QEvent::Type type, std::function<void(QMouseEvent&)> handler) {
  OnEvent(MouseTarget(widget), type, [handler = std::move(handler)](QEvent& event) {
    handler(static_cast<QMouseEvent&>(event));
    // Mouse handlers only look on: the widget still gets the event.
    return false;
  });
}

// False when the focus changes because of another window, a popup or the menu bar, since the user
// has not left the field then. The argument must be a focus event, as the cast is unchecked.
bool MovesInsideWindow(const QEvent& focusEvent) {
  const Qt::FocusReason reason = static_cast<const QFocusEvent&>(focusEvent).reason();
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason;
}

// AltGr types characters and arrives on some systems as Ctrl with Alt.
QChar TypedCharacter(const QKeyEvent& key) {
  // Exactly one of Ctrl and Alt makes a shortcut: Ctrl+C gives no character, while Ctrl with Alt
  // counts as typing.
  const bool isShortcut = key.modifiers().testFlag(Qt::ControlModifier) != key.modifiers().testFlag(Qt::AltModifier);
  if (isShortcut || key.text().isEmpty()) return {};
  const QChar typed = key.text().at(0);
  // Backspace and Enter count as typed too, so a filter has to return them unchanged to let them
  // work.
  return typed.isPrint() || typed.isSurrogate() || typed == '\b' || typed == '\r' ? typed : QChar();
}

QPoint KeptInsideParent(const QWidget* panel, QPoint topLeft) {
  // In a parent of 400 by 300, a panel of 100 by 80 has a slack of 300 by 220, and (350, -20)
  // becomes (300, 0). A panel larger than its parent gets a slack of 0, which keeps the clamp's
  // bounds in order.
  const QSize slack = (panel->parentWidget()->size() - panel->size()).expandedTo({0, 0});
  return {std::clamp(topLeft.x(), 0, slack.width()), std::clamp(topLeft.y(), 0, slack.height())};
}

}  // namespace

void RunGuarded(const QObject* context, const std::function<void()>& handler) {
  const WindowTracker* tracker = WindowTracker::Of(context);
  tracker ? tracker->RunGuarded(handler) : handler();
}

void OnEvent(QObject* target, QEvent::Type type, std::function<bool(QEvent&)> handler) {
  new Watcher(target, type, std::move(handler));
}

void OnKeyPress(QWidget* widget, std::function<bool(QKeyEvent&)> handler) {
  OnEvent(widget, QEvent::KeyPress,
          [handler = std::move(handler)](QEvent& event) { return handler(static_cast<QKeyEvent&>(event)); });
}

void OnMousePress(QWidget* widget, std::function<void(QMouseEvent&)> handler) {
  OnMouse(widget, QEvent::MouseButtonPress, std::move(handler));
}

void OnMouseRelease(QWidget* widget, std::function<void(QMouseEvent&)> handler) {
  OnMouse(widget, QEvent::MouseButtonRelease, std::move(handler));
}

void OnDoubleClick(QWidget* widget, std::function<void(QMouseEvent&)> handler) {
  OnMouse(widget, QEvent::MouseButtonDblClick, std::move(handler));
}

void OnPopupRequest(QWidget* widget, std::function<void(QPoint)> handler) {
  // This policy makes Qt emit the signal instead of opening the widget's own menu. It also makes
  // the menu handler in FilterPastedText stand aside.
  widget->setContextMenuPolicy(Qt::CustomContextMenu);
  Connect(widget, &QWidget::customContextMenuRequested, widget,
          [widget, handler = std::move(handler)](QPoint at) { handler(MouseTarget(widget)->mapToGlobal(at)); });
}

void OnEnterKey(QWidget* widget, std::function<void()> handler) {
  OnKeyPress(widget, [handler = std::move(handler)](QKeyEvent& key) {
    const bool isEnter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    if (isEnter) handler();
    // Taking the key keeps it from the widget and from its parents, such as a dialog with a
    // default button.
    return isEnter;
  });
}

void MakeClickable(QWidget* widget, std::function<void()> action) {
  if (widget->focusPolicy() == Qt::NoFocus) widget->setFocusPolicy(Qt::TabFocus);
  // A label passes a press on to its parent, and would then not get the release.
  widget->setAttribute(Qt::WA_NoMousePropagation);
  OnMouseRelease(widget, [widget, action](const QMouseEvent& mouse) {
    // Sliding off the widget before letting go cancels the click. The action waits for the event
    // loop, so that the widget finishes with the release first.
    if (mouse.button() == Qt::LeftButton && widget->rect().contains(mouse.pos())) Later(widget, action);
  });
  OnKeyPress(widget, [action](const QKeyEvent& key) {
    const bool presses = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space;
    if (presses) action();
    return presses;
  });
}

void Later(QObject* context, std::function<void()> action) {
  // If the context is deleted before the timer fires, Qt drops the call, so the captured pointer
  // is not used after its object is gone.
  QTimer::singleShot(0, context, [context, action = std::move(action)] { RunGuarded(context, action); });
}

void OnFocusGained(QWidget* widget, std::function<void()> handler) {
  OnEvent(widget, QEvent::FocusIn, [handler = std::move(handler)](QEvent& event) {
    if (MovesInsideWindow(event)) handler();
    return false;
  });
}

void OnFocusLeft(QWidget* widget, std::function<void()> handler) {
  OnEvent(widget, QEvent::FocusOut, [widget, handler = std::move(handler)](QEvent& event) {
    if (!MovesInsideWindow(event)) return false;
    // By the time this runs the focus has reached its new place. A window that was closed or
    // hidden meanwhile gets no call.
    Later(widget, [widget, handler] {
      if (widget->window()->isVisible()) handler();
    });
    return false;
  });
}

namespace {

using KeyFilter = std::function<QChar(QChar)>;

// Puts `text` into the box character by character, each through `filter` as if it had been typed, at the cursor or in
// place of the selection. A single-line box takes no line breaks or other control characters.
void TypeFiltered(QLineEdit* box, const QString& text, const KeyFilter& filter) {
  for (qsizetype at = 0; at < text.size(); ++at) {
    const QChar character = text.at(at);
    if (character.isHighSurrogate() && at + 1 < text.size()) {
      // The filter sees only the first half of a surrogate pair and can keep or refuse the pair,
      // not replace it. Both halves go in together.
      if (filter(character) == character) box->insert(text.mid(at, 2));
      ++at;
    } else if (character.isPrint()) {
      const QChar kept = filter(character);
      // The first insert replaces the selection. If the filter refuses everything, the selection
      // stays.
      if (kept.isPrint()) box->insert(kept);
    }
  }
}

void MoveCursorTo(QLineEdit* box, QPoint position) {
  // Otherwise the insert that follows could replace the old selection instead of adding text at
  // the pointer.
  box->deselect();
  box->setCursorPosition(box->cursorPositionAt(position));
}

// Pasting with the keys, the box's own popup menu or the middle button, and dropping text from elsewhere, all meet the
// filter of the typed keys. A drag within the box only moves what is there.
void FilterPastedText(QLineEdit* box, const KeyFilter& filter) {
  const auto paste = [box, filter](QClipboard::Mode mode) {
    if (!box->isReadOnly()) TypeFiltered(box, QGuiApplication::clipboard()->text(mode), filter);
  };
  OnKeyPress(box, [paste](const QKeyEvent& key) {
    if (!key.matches(QKeySequence::Paste)) return false;
    paste(QClipboard::Clipboard);
    return true;
  });
  OnEvent(box, QEvent::ContextMenu, [box, paste](QEvent& event) {
    if (box->contextMenuPolicy() != Qt::DefaultContextMenu) return false;
    const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    // The menu's paste entry is the one connected to the box's paste, which Qt connects by name.
    for (QAction* action : menu->actions()) {
      // The disconnect succeeds only for the paste entry, so it both finds that entry and frees it
      // for the filtered paste.
      if (QObject::disconnect(action, SIGNAL(triggered()), box, SLOT(paste()))) {
        QObject::connect(action, &QAction::triggered, box, [paste] { paste(QClipboard::Clipboard); });
      }
    }
    menu->exec(static_cast<QContextMenuEvent&>(event).globalPos());
    return true;
  });
  OnEvent(box, QEvent::MouseButtonRelease, [box, paste](QEvent& event) {
    const auto& mouse = static_cast<QMouseEvent&>(event);
    // Without a separate selection clipboard, the middle button keeps its usual behaviour.
    if (mouse.button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection()) return false;
    MoveCursorTo(box, mouse.position().toPoint());
    paste(QClipboard::Selection);
    return true;
  });
  OnEvent(box, QEvent::Drop, [box, filter](QEvent& event) {
    auto& drop = static_cast<QDropEvent&>(event);
    // The source is null when the text comes from another program, so that passes as a foreign
    // drop.
    if (drop.source() == box || !drop.mimeData()->hasText() || box->isReadOnly()) return false;
    MoveCursorTo(box, drop.position().toPoint());
    TypeFiltered(box, drop.mimeData()->text(), filter);
    drop.acceptProposedAction();
    box->setFocus(Qt::MouseFocusReason);
    return true;
  });
}

}  // namespace

void FilterTypedKeys(QWidget* box, std::function<QChar(QChar)> filter) {
  if (auto* line = qobject_cast<QLineEdit*>(box)) FilterPastedText(line, filter);
  // Installed after the paste handlers and so asked before them. Ctrl+V still reaches them,
  // because TypedCharacter gives nothing for it.
  OnKeyPress(box, [box, filter = std::move(filter)](QKeyEvent& key) {
    const QChar typed = TypedCharacter(key);
    if (typed.isNull()) return false;
    const QChar kept = filter(typed);
    // The original event goes on, with its full text, if the filter changes nothing.
    if (kept == typed) return false;
    if (!kept.isNull()) {
      QKeyEvent replacement(QEvent::KeyPress, kept.unicode(), Qt::NoModifier, kept);
      // With a filter to capitals, "a" is swallowed here and "A" is delivered instead. Calling
      // event() directly passes by the event filters, so the replacement is not filtered again.
      // The cast is needed because QWidget makes event() protected.
      static_cast<QObject*>(box)->event(&replacement);
    }
    return true;
  });
}

void MoveFormByDrag(QWidget* handle, QWidget* moved, Qt::MouseButtons buttons) {
  // Shared by the three handlers below, and empty when no drag is under way. It holds the distance
  // from the moved widget's corner to the mouse: a press at (500, 300) on a widget at (420, 250)
  // gives (80, 50), and a move to (530, 310) then puts it at (450, 260).
  const auto grip = std::make_shared<std::optional<QPoint>>();
  OnEvent(handle, QEvent::MouseButtonPress, [moved, buttons, grip](QEvent& event) {
    const auto& mouse = static_cast<QMouseEvent&>(event);
    if (!buttons.testFlag(mouse.button())) return false;
    *grip = mouse.globalPosition().toPoint() - moved->pos();
    return true;
  });
  OnEvent(handle, QEvent::MouseMove, [moved, buttons, grip](QEvent& event) {
    const auto& mouse = static_cast<QMouseEvent&>(event);
    // Checking the buttons as well stops the widget from following the mouse if a release never
    // arrived.
    if (!*grip || !mouse.buttons().testAnyFlags(buttons)) return false;
    const QPoint topLeft = mouse.globalPosition().toPoint() - **grip;
    MoveTo(moved, moved->isWindow() ? topLeft : KeptInsideParent(moved, topLeft));
    return true;
  });
  OnMouseRelease(handle, [grip](QMouseEvent&) { grip->reset(); });
}

}  // namespace velquo

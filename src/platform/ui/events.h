#pragma once

#include <functional>
#include <type_traits>

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace velquo {

// Qt's own libraries are built without exceptions: one that left a handler of ours would pass through their code
// without putting it right, or end the program. So every handler that the platform hands to Qt runs through the guard
// of the window that `context` belongs to (`WindowTracker::GuardHandler`); outside the windows it runs plainly.
void RunGuarded(const QObject* context, const std::function<void()>& handler);

// `QObject::connect` for a window's own handler of a signal: it runs through the guard of `context`'s window, with the
// signal's arguments or with none.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection Connect(const Sender* sender, Signal signal, const QObject* context, Handler handler) {
  return QObject::connect(sender, signal, context, [context, handler = std::move(handler)](const auto&... arguments) {
    RunGuarded(context, [&] {
      if constexpr (std::is_invocable_v<const Handler&, decltype(arguments)...>) {
        handler(arguments...);
      } else {
        handler();
      }
    });
  });
}

// Ways to act on a control's events without deriving from it. A handler lives as long as its control.

// `handler` returns true to keep the event from the control.
void OnEvent(QObject* target, QEvent::Type type, std::function<bool(QEvent&)> handler);
void OnKeyPress(QWidget* widget, std::function<bool(QKeyEvent&)> handler);

// The control gets these events too. In a list, grid or multi-line box they are those of its viewport.
void OnMousePress(QWidget* widget, std::function<void(QMouseEvent&)> handler);
void OnMouseRelease(QWidget* widget, std::function<void(QMouseEvent&)> handler);
void OnDoubleClick(QWidget* widget, std::function<void(QMouseEvent&)> handler);

// A right click, or the menu key, in place of the control's own popup. In a list or grid the row or cell under the
// mouse has become the current one by then.
void OnPopupRequest(QWidget* widget, std::function<void(QPoint globalPosition)> handler);

void OnEnterKey(QWidget* widget, std::function<void()> handler);

// Lets a label or a read-only box act like a button: on a left click, and on Enter or Space once Tab has reached it.
void MakeClickable(QWidget* widget, std::function<void()> action);

// Runs `action` once the present event has been dealt with, unless `context` is gone by then. A mouse handler that
// opens a box should do so, or its control would miss the release of the button.
void Later(QObject* context, std::function<void()> action);

// The focus comes from, or goes to, another control of the same window; a popup or another window does not count.
void OnFocusGained(QWidget* widget, std::function<void()> handler);
// Runs once the focus has arrived elsewhere, so `handler` may open a box and take the focus back.
void OnFocusLeft(QWidget* widget, std::function<void()> handler);

// Passes each character typed into a text box, backspace and Enter included, through `filter`, which returns the
// character to type or a null character to drop the key. Shortcuts and arrow keys are left alone. Text pasted or
// dropped into a single-line box goes through `filter` too, one character at a time.
void FilterTypedKeys(QWidget* box, std::function<QChar(QChar)> filter);

// Dragging `handle` moves `moved`: a window over the screen, or a panel within its parent.
void MoveFormByDrag(QWidget* handle, QWidget* moved, Qt::MouseButtons buttons = Qt::LeftButton);

}  // namespace velquo

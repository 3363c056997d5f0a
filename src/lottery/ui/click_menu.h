#pragma once

#include <functional>
#include <optional>

#include <QMenu>
#include <QMouseEvent>

#include "platform/ui/grid.h"

namespace velquo::lottery {

// Tells the clicks on a grid from its double clicks, where a click opens a menu. An open menu takes all mouse events,
// so the second half of a double click has to be caught there.
class ClickMenu {
 public:
  struct Handlers {
    // Whether the click, or the request for a popup, is to open the menu.
    std::function<bool()> Click;
    std::function<void()> DoubleClick = [] {};
  };

  ClickMenu(Grid* grid, QMenu* menu, Handlers handlers);
  ClickMenu(const ClickMenu&) = delete;
  ClickMenu& operator=(const ClickMenu&) = delete;

 private:
  void Release(const QMouseEvent& mouse);
  void Offer(QPoint globalPosition);
  bool TakeSecondClick(const QMouseEvent& mouse);
  void DoubleClick(const QMouseEvent& mouse);

  QMenu* menu_;
  Handlers handlers_;
  bool isPressed_ = false;
  QPoint pressedAt_;
  quint64 pressTime_ = 0;
  std::optional<quint64> doubleClickTime_;
};

}  // namespace velquo::lottery

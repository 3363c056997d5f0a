/*
 * Offers a menu on the release of a left click, and turns a second press into a double click
 * whether it reaches the grid or the open menu. The press stores its place and time, the release
 * opens the menu, and TakeSecondClick compares the next press with them.
 */
#include "lottery/ui/click_menu.h"

#include <QApplication>

#include "platform/ui/events.h"

namespace velquo::lottery {
namespace {

// How far the mouse may slip between the two clicks. The menu opens beyond that.
constexpr int kSlip = 4;

}  // namespace

ClickMenu::ClickMenu(Grid* grid, QMenu* menu, Handlers handlers) : menu_(menu), handlers_(std::move(handlers)) {
  OnMousePress(grid, [this](QMouseEvent& mouse) {
    isPressed_ = mouse.button() == Qt::LeftButton && mouse.timestamp() != doubleClickTime_;
    pressedAt_ = mouse.globalPosition().toPoint();
    pressTime_ = mouse.timestamp();
  });
  OnMouseRelease(grid, [this](QMouseEvent& mouse) { Release(mouse); });
  OnDoubleClick(grid, [this](QMouseEvent& mouse) { DoubleClick(mouse); });
  OnPopupRequest(grid, [this](QPoint at) { Offer(at); });
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick}) {
    OnEvent(menu, type, [this](QEvent& event) { return TakeSecondClick(static_cast<QMouseEvent&>(event)); });
  }
}

void ClickMenu::Release(const QMouseEvent& mouse) {
  // Clearing the flag lets one press open the menu at most once. The menu is asked for 5 pixels
  // away, beyond the 4 allowed for slip, to stay clear of the second press.
  if (std::exchange(isPressed_, false)) Offer(mouse.globalPosition().toPoint() + QPoint(kSlip + 1, kSlip + 1));
}

void ClickMenu::Offer(QPoint globalPosition) {
  if (handlers_.Click()) menu_->popup(globalPosition);
}

bool ClickMenu::TakeSecondClick(const QMouseEvent& mouse) {
  const bool isSoon = mouse.timestamp() - pressTime_ <= static_cast<quint64>(QApplication::doubleClickInterval());
  const QPoint slip = mouse.globalPosition().toPoint() - pressedAt_;
  const bool isNear = std::abs(slip.x()) <= kSlip && std::abs(slip.y()) <= kSlip;
  if (mouse.button() != Qt::LeftButton || !isSoon || !isNear) return false;
  DoubleClick(mouse);
  return true;
}

void ClickMenu::DoubleClick(const QMouseEvent& mouse) {
  // Once the menu has closed, the same press may come to the grid as well.
  if (mouse.button() != Qt::LeftButton || mouse.timestamp() == doubleClickTime_) return;
  // Stored before the menu closes, since the press may then reach the grid and is recognised there
  // by this timestamp.
  doubleClickTime_ = mouse.timestamp();
  isPressed_ = false;
  menu_->close();
  handlers_.DoubleClick();
}

}  // namespace velquo::lottery

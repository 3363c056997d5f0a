/*
 * Runs the top-level windows: their size on the screen, the stretching of their controls, their
 * opening and closing, and the news of which one is active. A window's frame kind decides how a
 * change of design size, menu bar or screen room reaches it; for a stretching window the client's
 * resize then scales the controls. Open and the application-wide event filter both report to the
 * tracker's Activate, which tells the window left before the one entered. Handlers run through the
 * tracker's guard, and a closed window takes no further part.
 */
#include "platform/ui/window.h"

#include <algorithm>

#include <QApplication>
#include <QMenuBar>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/ui/events.h"
#include "platform/ui/pictures.h"
#include "platform/ui/placement.h"
#include "platform/ui/theme.h"

namespace velquo {
namespace {

Qt::WindowFlags FlagsFor(WindowFrame frame) {
  // The customize hint drops the default title bar buttons, so that only those named here appear.
  constexpr Qt::WindowFlags kTitled =
      Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  switch (frame) {
    case WindowFrame::Dialog:
      return kTitled;
    case WindowFrame::Fixed:
      return kTitled | Qt::WindowMinimizeButtonHint;
    case WindowFrame::Stretching:
    case WindowFrame::Sizable:
      return kTitled | Qt::WindowMinMaxButtonsHint;
    case WindowFrame::Borderless:
      return Qt::Window | Qt::FramelessWindowHint;
    case WindowFrame::ModalBox:
      return Qt::Dialog | Qt::FramelessWindowHint;
  }
  return kTitled;
}

bool IsMenuShortcut(const Window& window, const QKeyEvent& key) {
  if (!key.modifiers().testFlag(Qt::ControlModifier)) return false;
  // Holds the key with its modifiers, so Ctrl+Shift+C does not match an entry for Ctrl+C.
  const QKeySequence pressed(key.keyCombination());
  return std::ranges::any_of(window.findChildren<QAction*>(),
                             [&](const QAction* entry) { return entry->isEnabled() && entry->shortcut() == pressed; });
}

}  // namespace

Window::Window(WindowTracker& tracker, const WindowDesign& design)
    : QWidget(nullptr, FlagsFor(design.Frame)),
      tracker_(tracker),
      frame_(design.Frame),
      client_(new QWidget(this)),
      background_(Theme::kWindow) {
  setObjectName(design.Name);
  if (!design.Icon.isEmpty()) setWindowIcon(PictureIcon(design.Icon));
  if (IsModalBox()) setWindowModality(Qt::ApplicationModal);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins({});
  column->setSpacing(0);
  column->addWidget(client_);
  client_->setFont(ScreenFont());
  SetClientSize(design.Size);

  OnEvent(client_, QEvent::Paint, [this](QEvent&) {
    QPainter(client_).fillRect(client_->rect(), background_);
    return true;
  });
  OnEvent(client_, QEvent::Resize, [this](QEvent&) {
    if (frame_ == WindowFrame::Stretching) StretchToClient();
    return false;
  });
  // The frame's measures are known only once the window system has placed the window.
  OnEvent(this, QEvent::Move, [this](QEvent&) {
    // Until the frame is known both sizes are equal, and the correction after centring waits for a
    // later move.
    const bool hasFrame = frameSize() != size();
    if (frame_ == WindowFrame::Stretching) {
      FitMinimumToScreen();
      if (!isMaximized() && !isFullScreen()) resize(size().boundedTo(RoomOnScreen()));
    }
    if (isBeingCentred_ && hasFrame) {
      isBeingCentred_ = false;
      KeepFrameOnScreen();
    }
    return false;
  });
}

void Window::Open() {
  if (isClosed_) return;
  // Qt sets this attribute on any move, so a window that was placed before its first opening, as
  // by DockWindowBeside, is not centred.
  if (!testAttribute(Qt::WA_Moved)) {
    CentreOnScreen();
    isBeingCentred_ = true;
  }
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
  // Told directly, because a window that is already active gets no activation event from Qt. An
  // event that arrives afterwards finds it active and is not reported twice.
  tracker_.Activate(*this, FocusChange::Shown);
}

bool Window::Close() {
  if (isClosed_) return true;
  // Reached when MayClose, for instance through a question it shows, leads to a second request to
  // close; the first one decides.
  if (isClosing_) return false;
  const QScopedValueRollback closing(isClosing_, true);
  // Stays false if the guard ends the handler early, so a failed question leaves the window open.
  bool mayClose = false;
  tracker_.RunGuarded([&] { mayClose = MayClose(); });
  if (!mayClose) return false;
  // Comes before OnClosed, so that the handler already finds the window closed and a nested Close
  // returns at once.
  Discard();
  tracker_.RunGuarded([this] { OnClosed(); });
  return true;
}

void Window::Discard() {
  isClosed_ = true;
  hide();
}

QMenuBar* Window::MenuBar() {
  if (!menuBar_) {
    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    // Fixed so that DesignWindowSize can count the height at once, before any layout has run.
    menuBar_->setFixedHeight(menuBar_->fontMetrics().height() + 10);
    layout()->setMenuBar(menuBar_);
    FitToClient();
  }
  return menuBar_;
}

void Window::SetClientSize(TwipSize size) {
  designSize_ = ToPixels(size);
  FitToClient();
  // A maximised window keeps its size, so no resize event may come to renew the stretch against
  // the new design.
  if (frame_ == WindowFrame::Stretching && isMaximized()) StretchToClient();
}

void Window::SetStretchBase(TwipSize size) {
  stretchBase_ = ToPixels(size);
  if (frame_ == WindowFrame::Stretching) StretchToClient();
}

void Window::SetBackground(const QColor& colour) {
  background_ = colour;
  client_->update();
}

void Window::SetGradientBackground(const std::function<Channels(int)>& colourOfBand) {
  QLinearGradient gradient(0, 0, 1, 0);
  // Makes the coordinates run from 0 to 1 across the painted area, so the gradient follows every
  // resize without being rebuilt.
  gradient.setCoordinateMode(QGradient::ObjectMode);
  const auto capped = [](int channel) { return std::clamp(channel, 0, 255); };
  for (int band = 0; band <= kLastBand; ++band) {
    const auto [red, green, blue] = colourOfBand(band);
    // Band 64 of 128 lands at 0.5, the middle of the window.
    gradient.setColorAt(static_cast<double>(band) / kLastBand, QColor(capped(red), capped(green), capped(blue)));
  }
  background_ = gradient;
  client_->update();
}

void Window::CentreOnScreen() {
  const QRect room = screen()->availableGeometry();
  // A window larger than the room gets no slack and starts at the room's top left corner, which
  // keeps its title bar in reach.
  const QSize slack = (room.size() - frameSize()).expandedTo({0, 0});
  move(room.left() + slack.width() / 2, room.top() + slack.height() / 2);
}

// Centring measured a frame that the window system had not yet drawn.
void Window::KeepFrameOnScreen() {
  const QRect room = screen()->availableGeometry();
  const QRect frame = frameGeometry();
  // QRect's bottom is the last row inside, hence the 1: in a room of rows 0 to 1039, a frame 1000
  // high moves to row 40. A frame taller than the room stays put.
  if (frame.bottom() > room.bottom() && frame.height() <= room.height()) move(x(), room.bottom() + 1 - frame.height());
}

void Window::CentreAcrossScreen() {
  const QRect room = screen()->availableGeometry();
  move(room.left() + (room.width() - frameSize().width()) / 2, y());
}

void Window::RestoreToNormal() {
  if (windowState() != Qt::WindowNoState) setWindowState(Qt::WindowNoState);
}

void Window::closeEvent(QCloseEvent* event) { event->setAccepted(Close()); }

QSize Window::DesignWindowSize() const { return designSize_ + QSize(0, menuBar_ ? menuBar_->height() : 0); }

// A sizable window may be resized afterwards, a stretching one gets a minimum, and the other kinds
// are fixed at this size.
void Window::FitToClient() {
  const QSize size = DesignWindowSize();
  if (frame_ == WindowFrame::Sizable) return resize(size);
  if (frame_ != WindowFrame::Stretching) return setFixedSize(size);
  FitMinimumToScreen();
  if (!isMaximized()) resize(minimumSize());
}

QSize Window::RoomOnScreen() const {
  const QSize frame = frameSize() - size();
  return screen()->availableGeometry().size() - frame;
}

// On a screen with less room than the design, the window fits in by shrinking its controls, but never so far that its
// print becomes unreadable.
void Window::FitMinimumToScreen() {
  const QSize design = DesignWindowSize();
  // A design of 1200 by 900 in a room of 1024 by 700 gets 1024 by 700; in a room of 500 by 400 it
  // stops at half, 600 by 450.
  setMinimumSize(design.boundedTo(RoomOnScreen()).expandedTo(design / 2));
}

void Window::StretchToClient() {
  constexpr double kSmallestShrink = 0.5;
  const QSize design = DesignWindowSize();
  // Shrinking is allowed only where the screen dictates the size or has pushed the minimum below
  // the design. Otherwise the factor is at least 1.
  const bool isShrinkable =
      isMaximized() || isFullScreen() || minimumWidth() < design.width() || minimumHeight() < design.height();
  const double least = isShrinkable ? kSmallestShrink : 1.0;
  const QSize base = stretchBase_.value_or(designSize_);
  // A client 1500 wide on a base of 1000 stretches by 1.5. Width and height have separate factors.
  const QSizeF stretch(std::max(least, 1.0 * client_->width() / base.width()),
                       std::max(least, 1.0 * client_->height() / base.height()));
  // Spares the controls a new layout when a resize leaves the factors as they were.
  if (stretch == StretchOf(client_)) return;
  ApplyStretch(client_, stretch);
}

void DockWindowBeside(Window& first, Window& second, DockSide side) {
  first.RestoreToNormal();
  const QRect room = first.screen()->availableGeometry();
  const QSize firstSize = first.frameSize();
  if (side == DockSide::Right) {
    first.move(room.left() + (room.width() - firstSize.width() - second.frameSize().width()) / 2, first.y());
    second.move(first.x() + firstSize.width(), first.y());
  } else {
    second.setFixedWidth(firstSize.width());
    const int secondHeight = second.frameSize().height();
    // Centres the pair's joint height: in a room of 1000 with heights 400 and 200, the first goes
    // to 400 and the second to 200, leaving 200 above and below.
    first.move(first.x(), room.top() + (room.height() - firstSize.height() + secondHeight) / 2);
    second.move(first.x(), first.y() - secondHeight);
  }
  second.Open();
  first.raise();
}

WindowTracker::WindowTracker() { qApp->installEventFilter(this); }

void WindowTracker::Activate(Window& window, FocusChange change) {
  Window* previous = active_;
  // The state changes before any handler runs, so that handlers asking for the user's window get
  // the new one.
  active_ = &window;
  activeIsModalBox_ = window.IsModalBox();
  if (!activeIsModalBox_) userWindow_ = &window;
  if (previous && previous != &window && !previous->IsClosed()) {
    const FocusChange leaving = window.IsModalBox() ? FocusChange::ModalBox : FocusChange::OtherWindow;
    RunGuarded([previous, leaving] { previous->OnDeactivated(leaving); });
  }
  RunGuarded([this, &window, change] {
    if (OnAnyActivation) OnAnyActivation();
    window.OnActivated(change);
  });
}

// Climbs the chain of parents, so an object without a Window among its ancestors yields null.
const WindowTracker* WindowTracker::Of(const QObject* context) {
  for (const QObject* object = context; object; object = object->parent()) {
    if (const auto* window = dynamic_cast<const Window*>(object)) return &window->tracker_;
  }
  return nullptr;
}

Window* WindowTracker::UserWindow() const { return userWindow_ && !userWindow_->IsClosed() ? userWindow_ : nullptr; }

bool WindowTracker::eventFilter(QObject* receiver, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool isKey = type == QEvent::KeyPress || type == QEvent::ShortcutOverride;
  // The filter sees the events of all objects, so the rest are let go early. The widget check also
  // makes the cast below valid.
  if ((!isKey && type != QEvent::WindowActivate) || !receiver->isWidgetType()) return false;
  auto* window = dynamic_cast<Window*>(static_cast<QWidget*>(receiver)->window());
  if (!window || window->IsClosed()) return false;

  if (isKey) {
    // A key that a control ignores is offered to its parents too, but is previewed only once.
    const QWidget* firstReceiver = window->focusWidget() ? window->focusWidget() : window;
    return receiver == firstReceiver && PreviewKey(*window, *static_cast<QKeyEvent*>(event));
  }
  const QWidget* modal = QApplication::activeModalWidget();
  if (receiver == window && window != active_ && (!modal || modal == window)) {
    // The flag outlives the box: active_ is null once the box is destroyed, yet the return from it
    // must still be told as such.
    Activate(*window, activeIsModalBox_ ? FocusChange::ModalBox : FocusChange::OtherWindow);
  }
  return false;
}

bool WindowTracker::PreviewKey(Window& window, QKeyEvent& key) const {
  // A text box would claim Ctrl+C and its like, although the window's menu names them.
  if (key.type() == QEvent::ShortcutOverride) return IsMenuShortcut(window, key);
  bool isTaken = false;
  RunGuarded([&] { isTaken = (OnAnyKey && OnAnyKey(key)) || window.OnKeyPreview(key); });
  return isTaken;
}

}  // namespace velquo

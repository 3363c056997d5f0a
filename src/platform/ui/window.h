#pragma once

#include <functional>
#include <optional>

#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "platform/ui/metrics.h"

class QMenuBar;

namespace velquo {

class WindowTracker;

enum class WindowFrame {
  Dialog,      // Fixed size, with only a close box.
  Fixed,       // Fixed size; can be minimised.
  Stretching,  // Can be maximised; its controls stretch with it.
  Sizable,     // Can be resized and maximised; it lays its controls out itself.
  Borderless,
  ModalBox,  // Borderless, and no other window takes input while it shows.
};

struct WindowDesign {
  QString Name;
  // Of the client area, which leaves out the frame and the menu bar.
  TwipSize Size;
  WindowFrame Frame = WindowFrame::Fixed;
  // A picture's name; the application's icon when empty.
  QString Icon;
};

// Why a window becomes, or stops being, the one the user works in. A visit to another application, a popup menu or one
// of Qt's standard dialogs is none of these.
enum class FocusChange { Shown, OtherWindow, ModalBox };

// A top-level window whose controls are placed in twips on its client area.
class Window : public QWidget {
 public:
  Window(WindowTracker& tracker, const WindowDesign& design);

  // Shows the window, centred the first time and restored if it was minimised, and activates it even if it was active.
  virtual void Open();
  // False when the window refuses. A closed window is hidden for good; its owner destroys it once no handler of it can
  // still be running, so code that returns from a box or a wait should ask `IsClosed` before it goes on.
  bool Close();
  // Takes the window off the screen for good without asking or telling it, just before it is destroyed.
  void Discard();
  bool IsClosed() const { return isClosed_; }
  bool IsModalBox() const { return frame_ == WindowFrame::ModalBox; }

  // The parent of the window's controls.
  QWidget* Client() const { return client_; }
  // Made on first use.
  QMenuBar* MenuBar();
  void SetClientSize(TwipSize size);
  // A window that stretches its controls measures the stretch against this size rather than its client size, so that
  // a narrower layout of the same controls keeps their proportions.
  void SetStretchBase(TwipSize size);

  void SetBackground(const QColor& colour);
  // Vertical bands from 0 at the left edge to `kLastBand` at the right one. Channels above 255 count as 255.
  struct Channels {
    int Red, Green, Blue;
  };
  static constexpr int kLastBand = 128;
  void SetGradientBackground(const std::function<Channels(int band)>& colourOfBand);

  void CentreOnScreen();
  void CentreAcrossScreen();
  // From minimised or maximised.
  void RestoreToNormal();

 protected:
  virtual void OnActivated(FocusChange) {}
  virtual void OnDeactivated(FocusChange) {}
  // Sees every key press before the focused control does; returns true to keep it from the control.
  virtual bool OnKeyPreview(QKeyEvent&) { return false; }
  // The place to ask about unsaved work.
  virtual bool MayClose() { return true; }
  // The place to stop timers and to close dependent windows.
  virtual void OnClosed() {}

  void closeEvent(QCloseEvent* event) override;

 private:
  friend class WindowTracker;

  void FitToClient();
  // With the menu bar, without the frame.
  QSize DesignWindowSize() const;
  // The size that the screen leaves for the window inside its frame.
  QSize RoomOnScreen() const;
  void FitMinimumToScreen();
  void KeepFrameOnScreen();
  void StretchToClient();

  WindowTracker& tracker_;
  WindowFrame frame_;
  QWidget* client_;
  QMenuBar* menuBar_ = nullptr;
  QSize designSize_;
  std::optional<QSize> stretchBase_;
  QBrush background_;
  bool isBeingCentred_ = false;
  bool isClosing_ = false;
  bool isClosed_ = false;
};

enum class DockSide { Right, Above };

// Restores `first`, centres the pair on the screen, shows `second` and brings `first` to the front.
void DockWindowBeside(Window& first, Window& second, DockSide side);

// Watches all windows of the program, to tell them of their activation and to let them preview keys.
class WindowTracker : public QObject {
 public:
  WindowTracker();

  void Activate(Window& window, FocusChange change);
  // The window that the user works in, or worked in last while a modal box shows. Null when that one has closed.
  Window* UserWindow() const;

  // Runs before any window's own `OnActivated`.
  std::function<void()> OnAnyActivation;
  // Sees the keys of every window before that window's `OnKeyPreview`.
  std::function<bool(QKeyEvent&)> OnAnyKey;

  // Every handler of the windows that Qt calls runs through this guard (see `RunGuarded`), which the program fills
  // with the telling of the failures that a handler may end in. Without one the handler runs plainly.
  std::function<void(const std::function<void()>& handler)> GuardHandler;
  void RunGuarded(const std::function<void()>& handler) const { GuardHandler ? GuardHandler(handler) : handler(); }
  // The tracker of the window that `context` belongs to: the window itself, or one of its controls, menus or timers.
  // Null outside the windows.
  static const WindowTracker* Of(const QObject* context);

 private:
  bool eventFilter(QObject* receiver, QEvent* event) override;
  bool PreviewKey(Window& window, QKeyEvent& key) const;

  QPointer<Window> active_;
  QPointer<Window> userWindow_;
  bool activeIsModalBox_ = false;
};

}  // namespace velquo

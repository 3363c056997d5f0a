#pragma once

#include <chrono>
#include <optional>

#include <QDateTime>
#include <QPoint>
#include <QUrl>
#include <QWindow>

namespace velquo {

enum class LockKey { Caps, Num };

// All that the program asks of the computer and its desktop. Tests put a recorder in its place.
class System {
 public:
  virtual ~System() = default;

  // Asks for the computer to be switched off. True when the request was accepted.
  [[nodiscard]] virtual bool ShutDown() = 0;
  virtual void StartScreenSaver() = 0;

  // Hands a link to the browser or the mail program. Make it with WebPageUrl or MailUrl.
  virtual void OpenUrl(const QUrl& url) = 0;
  // Shows one of the program folder's own pages in the browser.
  virtual void OpenLocalPage(const QString& path) = 0;

  // These do nothing on a desktop that has no such dialog.
  virtual void OpenDateTimeSettings() = 0;
  virtual void OpenUserAccounts() = 0;

  virtual void Beep() = 0;

  // The wall clock, in local time. It jumps when it is set; measure durations with Uptime.
  virtual QDateTime Now() const = 0;

  // The time since the computer started. It never goes back, and runs on while the computer is suspended.
  virtual std::chrono::milliseconds Uptime() const = 0;

  // False too when the desktop does not tell.
  virtual bool IsLockOn(LockKey key) const = 0;

  // Where a top-level window's client area starts, in the screen's own pixels. On a scaled screen a window can stand
  // where its own coordinates, whole logical pixels, cannot say. Nothing where the desktop does not tell.
  virtual std::optional<QPoint> ScreenPixelPlace(WId window) const = 0;
  // Puts the window's client area back at such a place. False where the desktop cannot.
  virtual bool PlaceAtScreenPixels(WId window, QPoint place) = 0;
};

}  // namespace velquo

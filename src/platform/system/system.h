#pragma once

#include <chrono>

#include <QDateTime>
#include <QUrl>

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
};

}  // namespace velquo

#pragma once

#include "platform/system/system.h"

namespace velquo {

// The real computer. It does switch the machine off: only main() makes one.
class DesktopSystem final : public System {
 public:
  bool ShutDown() override;
  void StartScreenSaver() override;
  void OpenUrl(const QUrl& url) override;
  void OpenLocalPage(const QString& path) override;
  void OpenDateTimeSettings() override;
  void OpenUserAccounts() override;
  void Beep() override;
  QDateTime Now() const override;
  std::chrono::milliseconds Uptime() const override;
  bool IsLockOn(LockKey key) const override;
  std::optional<QPoint> ScreenPixelPlace(WId window) const override;
  bool PlaceAtScreenPixels(WId window, QPoint place) override;
};

}  // namespace velquo

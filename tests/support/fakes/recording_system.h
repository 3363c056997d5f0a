#pragma once

#include <chrono>
#include <set>

#include <QList>

#include "platform/system/system.h"

namespace velquo {

// Does nothing to the computer, notes what it was asked, and has clocks that move only when told to.
class RecordingSystem : public System {
 public:
  bool AcceptsShutDown = true;
  std::set<LockKey> LocksOn;

  int ShutDownRequests = 0;
  int ScreenSaverStarts = 0;
  int DateTimeSettingsOpenings = 0;
  int UserAccountsOpenings = 0;
  int Beeps = 0;
  QList<QUrl> OpenedUrls;
  // What ScreenPixelPlace answers; nothing, as on a desktop that does not tell.
  std::optional<QPoint> WindowPlace;
  QList<QPoint> Placements;

  // Sets the wall clock alone, as a user who corrects it does.
  void SetNow(const QDateTime& now) { now_ = now; }
  void SetUptime(std::chrono::milliseconds uptime) { uptime_ = uptime; }

  // Lets time pass on both clocks.
  void Advance(std::chrono::milliseconds time) {
    now_ = now_.addMSecs(time.count());
    uptime_ += time;
  }

  bool ShutDown() override {
    ++ShutDownRequests;
    return AcceptsShutDown;
  }
  void StartScreenSaver() override { ++ScreenSaverStarts; }
  void OpenUrl(const QUrl& url) override { OpenedUrls.append(url); }
  void OpenLocalPage(const QString& path) override { OpenedUrls.append(QUrl::fromLocalFile(path)); }
  void OpenDateTimeSettings() override { ++DateTimeSettingsOpenings; }
  void OpenUserAccounts() override { ++UserAccountsOpenings; }
  void Beep() override { ++Beeps; }
  QDateTime Now() const override { return now_; }
  std::chrono::milliseconds Uptime() const override { return uptime_; }
  bool IsLockOn(LockKey key) const override { return LocksOn.contains(key); }
  std::optional<QPoint> ScreenPixelPlace(WId) const override { return WindowPlace; }
  bool PlaceAtScreenPixels(WId, QPoint place) override {
    Placements.append(place);
    return true;
  }

 private:
  QDateTime now_{QDate(2023, 10, 12), QTime(10, 30)};
  std::chrono::milliseconds uptime_ = std::chrono::hours(1);
};

}  // namespace velquo

// Everything that is particular to Linux. A port to another system replaces this file.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <memory>
#include <pwd.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>

#include "platform/system/desktop_system.h"
#include "platform/system/system_facts.h"

namespace velquo {
namespace {

constexpr int kShutDownAnswerMilliseconds = 5000;

struct Command {
  QString Program;
  QStringList Arguments;
};

// Each desktop has its own program for a job.
void StartFirstInstalled(std::initializer_list<Command> commands) {
  for (const auto& [program, arguments] : commands) {
    if (QFile::exists(program) && QProcess::startDetached(program, arguments)) return;
  }
}

// Null when the program does not run under X11.
xcb_connection_t* X11Connection() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

bool IsX11ModifierOn(xcb_connection_t* connection, LockKey key) {
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const std::unique_ptr<xcb_query_pointer_reply_t, void (*)(void*)> state(
      xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr), std::free);
  return state && (state->mask & (key == LockKey::Caps ? XCB_MOD_MASK_LOCK : XCB_MOD_MASK_2));
}

bool IsKeyboardLampOn(LockKey key) {
  const QDir lamps("/sys/class/leds", key == LockKey::Caps ? "*::capslock" : "*::numlock");
  return std::ranges::any_of(lamps.entryList(), [&](const QString& lamp) {
    QFile brightness(lamps.filePath(lamp + "/brightness"));
    return brightness.open(QIODevice::ReadOnly) && brightness.readLine().trimmed().toInt() != 0;
  });
}

}  // namespace

bool DesktopSystem::ShutDown() {
  QDBusMessage request = QDBusMessage::createMethodCall("org.freedesktop.login1", "/org/freedesktop/login1",
                                                        "org.freedesktop.login1.Manager", "PowerOff");
  // Nobody is there to type a password when a timed shutdown falls due.
  constexpr bool kMayAskForPassword = false;
  request << kMayAskForPassword;
  const QDBusMessage answer = QDBusConnection::systemBus().call(request, QDBus::Block, kShutDownAnswerMilliseconds);
  return answer.type() == QDBusMessage::ReplyMessage;
}

void DesktopSystem::StartScreenSaver() {
  StartFirstInstalled({
      {"/usr/bin/xdg-screensaver", {"activate"}},
      {"/usr/bin/xset", {"s", "activate"}},
  });
}

void DesktopSystem::OpenUrl(const QUrl& url) {
  // Given any other kind of link, the desktop would open files and run programs.
  if (QStringList{"http", "https", "mailto"}.contains(url.scheme())) QDesktopServices::openUrl(url);
}

void DesktopSystem::OpenLocalPage(const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

void DesktopSystem::OpenDateTimeSettings() {
  StartFirstInstalled({
      {"/usr/bin/gnome-control-center", {"datetime"}},
      {"/usr/bin/systemsettings", {"kcm_clock"}},
      {"/usr/bin/cinnamon-settings", {"calendar"}},
      {"/usr/bin/mate-time-admin", {}},
      {"/usr/bin/lxqt-admin-time", {}},
      {"/usr/bin/time-admin", {}},
  });
}

void DesktopSystem::OpenUserAccounts() {
  StartFirstInstalled({
      {"/usr/bin/gnome-control-center", {"user-accounts"}},
      {"/usr/bin/systemsettings", {"kcm_users"}},
      {"/usr/bin/cinnamon-settings", {"user"}},
      {"/usr/bin/lxqt-admin-user", {}},
      {"/usr/bin/users-admin", {}},
  });
}

void DesktopSystem::Beep() {
  xcb_connection_t* connection = X11Connection();
  if (!connection) return;
  constexpr int kUsualVolume = 0;
  xcb_bell(connection, kUsualVolume);
  xcb_flush(connection);
}

QDateTime DesktopSystem::Now() const { return QDateTime::currentDateTime(); }

std::chrono::milliseconds DesktopSystem::Uptime() const {
  using namespace std::chrono;
  timespec time{};
  clock_gettime(CLOCK_BOOTTIME, &time);
  return duration_cast<milliseconds>(seconds(time.tv_sec) + nanoseconds(time.tv_nsec));
}

bool DesktopSystem::IsLockOn(LockKey key) const {
  xcb_connection_t* connection = X11Connection();
  return connection ? IsX11ModifierOn(connection, key) : IsKeyboardLampOn(key);
}

QString UserName() {
  const passwd* account = getpwuid(geteuid());
  return account ? QString::fromLocal8Bit(account->pw_name) : qEnvironmentVariable("USER");
}

QString RootVolumeSerial() {
  struct statvfs volume {};
  if (statvfs("/", &volume) != 0) return {};
  return QString::number(static_cast<std::int32_t>(volume.f_fsid));
}

SystemFolders ReadSystemFolders() {
  return {.Root = QDir::rootPath(), .Programs = "/usr/bin", .Temporary = QDir::tempPath() + '/'};
}

}  // namespace velquo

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

namespace {

// Whether the window asks its window manager to keep its client area where a move request puts it.
bool HasStaticGravity(xcb_connection_t* connection, xcb_window_t window) {
  // The size hints: flags, four unused fields, the smallest and largest size, the increments, the two aspects, the
  // base size, and the gravity.
  constexpr uint32_t kFieldCount = 18;
  constexpr uint32_t kGravityField = 17;
  constexpr uint32_t kGravityGiven = 1U << 9;
  const std::unique_ptr<xcb_get_property_reply_t, void (*)(void*)> hints(
      xcb_get_property_reply(
          connection,
          xcb_get_property(connection, 0, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, kFieldCount),
          nullptr),
      std::free);
  if (!hints || hints->format != 32 || xcb_get_property_value_length(hints.get()) < int{kFieldCount * 4}) return false;
  const auto* fields = static_cast<const uint32_t*>(xcb_get_property_value(hints.get()));
  return (fields[0] & kGravityGiven) != 0 && fields[kGravityField] == XCB_GRAVITY_STATIC;
}

}  // namespace

std::optional<QPoint> DesktopSystem::ScreenPixelPlace(WId window) const {
  xcb_connection_t* connection = X11Connection();
  if (!connection) return std::nullopt;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const std::unique_ptr<xcb_translate_coordinates_reply_t, void (*)(void*)> place(
      xcb_translate_coordinates_reply(
          connection, xcb_translate_coordinates(connection, static_cast<xcb_window_t>(window), root, 0, 0), nullptr),
      std::free);
  if (!place) return std::nullopt;
  return QPoint(place->dst_x, place->dst_y);
}

bool DesktopSystem::PlaceAtScreenPixels(WId window, QPoint place) {
  xcb_connection_t* connection = X11Connection();
  const auto id = static_cast<xcb_window_t>(window);
  // With another gravity the window manager would read the place as that of the frame.
  if (!connection || !HasStaticGravity(connection, id)) return false;
  // The protocol carries the coordinates as 16-bit signed numbers in 32-bit fields.
  const uint32_t values[] = {static_cast<uint32_t>(place.x()), static_cast<uint32_t>(place.y())};
  xcb_configure_window(connection, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
  xcb_flush(connection);
  return true;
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

// The real program against an empty Qt window, started in turn on a display of their own.

#include <algorithm>
#include <memory>
#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include "shell/core/settings_file.h"
#include "support/program_folder.h"

namespace velquo {
namespace {

// Owns an Xvfb server and a plain xcb connection to it, so that pixels can be read from outside
// the programs being timed. The server must have announced its number before the connection is
// made.
class Display {
 public:
  Display() {
    // With -displayfd 1 the server picks a free display number itself and writes it to its
    // standard output as a line.
    server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1600x1000x24", "-noreset"});
    while (!server_.canReadLine() && server_.waitForReadyRead()) {
    }
    // The line "7\n" becomes ":7", the form that DISPLAY takes.
    name_ = ':' + server_.readLine().trimmed();
    connection_ = xcb_connect(name_, nullptr);
  }
  ~Display() {
    xcb_disconnect(connection_);
    server_.terminate();
    server_.waitForFinished();
  }

  QString Name() const { return name_; }

  // The bare screen is black.
  bool IsCentrePainted() const {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    // Reads the single pixel in the middle of the 1600x1000 screen. The empty window spans 570 to
    // 1031 across and 330 to 677 down, so it covers (800, 500); a window that misses this point is
    // never seen as shown.
    const auto request = xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root, 800, 500, 1, 1, ~0U);
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&free)> reply(
        xcb_get_image_reply(connection_, request, nullptr), free);
    return xcb_get_image_data(reply.get())[0] != 0;
  }

 private:
  QProcess server_;
  QByteArray name_;
  xcb_connection_t* connection_ = nullptr;
};

class RunningProgram {
 public:
  // Waits first for the previous window to leave the screen, since its pixels would make this
  // program look shown at once. Then it polls the centre every 300 µs or so; after 10 seconds it
  // gives up, and the figure is simply the time waited.
  RunningProgram(const QString& program, const Display& display) {
    while (display.IsCentrePainted()) QThread::msleep(5);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display.Name());
    environment.insert("QT_QPA_PLATFORM", "xcb");
    process_.setProcessEnvironment(environment);

    QElapsedTimer clock;
    clock.start();
    process_.start(program, {});
    while (!display.IsCentrePainted() && !clock.hasExpired(10'000)) QThread::usleep(300);
    MillisecondsToShow = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  }
  ~RunningProgram() {
    // A kill runs none of the program's shutdown code, and the wait sees it gone before the next
    // start.
    process_.kill();
    process_.waitForFinished();
  }

  // The second figure of statm is the resident size in pages: 25600 pages of 4096 bytes make 100
  // MiB.
  double ResidentMebibytes() const { return ProcessFigure("statm", 1) * 4096 / (1 << 20); }
  double CpuMilliseconds() const { return ProcessFigure("schedstat", 0) / 1e6; }

  double MillisecondsToShow = 0;

 private:
  double ProcessFigure(const QString& file, int field) const {
    QFile figures(QString("/proc/%1/%2").arg(process_.processId()).arg(file));
    // A file that cannot be opened, or a field that is not there, counts as 0.
    return figures.open(QIODevice::ReadOnly) ? figures.readLine().split(' ').value(field).toDouble() : 0;
  }

  QProcess process_;
};

// A copy of the program folder that is past its first start.
QString InstallProgram(const QTemporaryDir& folder) {
  // The final dot makes cp copy what is in the folder and not the folder itself, which relies on
  // the path ending in a slash.
  QProcess::execute("cp", {"-r", BuiltProgramFolder() + '.', folder.path()});
  const bool isSaved = SettingsFile(folder.path() + '/').SaveSettingsFile({.SessionCounter = 41});
  return isSaved ? folder.filePath("velquo") : QString();
}

// Sorts its own copy, so the caller's order stays. Of 21 values it takes index 10; an even count
// gives the upper of the middle two, and an empty list is not allowed.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

void StartUp(benchmark::State& state) {
  const QTemporaryDir folder;
  const QString velquo = InstallProgram(folder);
  const Display display;
  std::vector<double> empty;
  std::vector<double> ours;
  for (auto _ : state) {
    // The temporary lives until the end of the statement, so each program is killed before the
    // next one starts.
    empty.push_back(
        RunningProgram(QCoreApplication::applicationDirPath() + "/empty_window", display).MillisecondsToShow);
    ours.push_back(RunningProgram(velquo, display).MillisecondsToShow);
    state.SetIterationTime(ours.back() / 1000);
  }
  state.counters["empty_ms"] = Median(empty);
  state.counters["velquo_ms"] = Median(ours);
  state.counters["ratio"] = Median(ours) / Median(empty);

  // One more start, outside the timing: two seconds to settle, then the memory, then the processor
  // time used over three idle seconds.
  const RunningProgram program(velquo, display);
  QThread::sleep(2);
  state.counters["resident_MiB"] = program.ResidentMebibytes();
  const double cpuBefore = program.CpuMilliseconds();
  QThread::sleep(3);
  state.counters["idle_cpu_ms"] = program.CpuMilliseconds() - cpuBefore;
}
BENCHMARK(StartUp)->Iterations(21)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velquo

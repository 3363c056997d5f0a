#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

#include "calculator/ui/keys.h"
#include "platform/core/files.h"
#include "statistics/core/data/regression.h"
#include "statistics/core/files/stat_files.h"
#include "statistics/ui/register_statistics.h"
#include "support/calculator/calculator_desk.h"

namespace velquo::statistics {
namespace {

constexpr int kPairs = 6000;

std::vector<double> Scattered(int count, double scale) {
  std::vector<double> values;
  for (int i = 0; i < count; ++i) values.push_back(scale * ((i * 7919) % 6007) / 3.0);
  return values;
}

// Target: under 100 ms for any model, the key's figure at once.
void FittingAllPairs(benchmark::State& state) {
  const std::vector<double> x = Scattered(kPairs, 1.5);
  const std::vector<double> y = Scattered(kPairs, 2.25);
  const auto model = static_cast<RegressionModel>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(ComputeRegression(x, y, model));
}
BENCHMARK(FittingAllPairs)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Target: under 100 ms.
void OpeningAFileOfAllPairs(benchmark::State& state) {
  StatisticsStore store;
  CalculatorDesk desk({StatisticsPlugInFactory(store)});
  const QString path = desk.DataFile("pairs.dat");
  WriteFileAtomically(path, StatDataFileBytes(Scattered(kPairs, 1.5), Scattered(kPairs, -2.25)));
  for (auto _ : state) {
    desk.Dialogs.NextFile = path;
    desk.Window().Choose("abrirest");
  }
}
BENCHMARK(OpeningAFileOfAllPairs)->Unit(benchmark::kMillisecond);

// Target: under 100 ms, the question about the pairs included.
void SortingAllPairs(benchmark::State& state) {
  StatisticsStore store;
  CalculatorDesk desk({StatisticsPlugInFactory(store)});
  int sorted = 0;
  for (auto _ : state) {
    state.PauseTiming();
    store.Assign(Side::X, Scattered(kPairs, 1));
    store.Assign(Side::Y, Scattered(kPairs, 2));
    desk.Settle();
    state.ResumeTiming();
    desk.Window().ClickCell("MSFlexGrid1(0)", 0, 0, Qt::RightButton);
    desk.AnswerBox(0);
    desk.Window().Choose(++sorted % 2 ? "ordenaEstad(0)" : "ordenaEstad(1)");
  }
}
BENCHMARK(SortingAllPairs)->Unit(benchmark::kMillisecond);

QByteArray CsvFile(int lines) {
  QByteArray bytes = "\"name, first\",x,y\n";
  for (int i = 0; i < lines; ++i) {
    bytes += "\"Gil, Ana\"," + QByteArray::number(i * 1.25) + ',' + QByteArray::number(i % 97 + 0.5) + '\n';
  }
  return bytes;
}

WindowDriver OpenCsvFile(Desk& desk, StatisticsStore& store, int lines) {
  RegisterCsvTool(desk.Shell, store);
  WindowDriver window = desk.Open(Tool::CsvConverter);
  WriteFileAtomically(desk.DataFile("data.csv"), CsvFile(lines));
  desk.Dialogs.NextFile = desk.DataFile("data.csv");
  window.Click("Command1");
  window.Click("Command4");
  return window;
}

// Target: under 100 ms, the calculator's grids following.
void ImportingAllPairs(benchmark::State& state) {
  StatisticsStore store;
  CalculatorDesk desk({StatisticsPlugInFactory(store)});
  WindowDriver window = OpenCsvFile(desk, store, kPairs);
  window.Click("Command2");
  for (const auto& [column, item] : {std::pair{1, 0}, std::pair{2, 1}}) {
    window.ClickCell("MSFlexGrid1", 0, column);
    window.Choose(QString("flexcolX(%1)").arg(item));
  }
  for (auto _ : state) {
    window.Click("Command3(1)");
    state.PauseTiming();
    window.Window().showNormal();
    desk.Settle();
    state.ResumeTiming();
  }
}
BENCHMARK(ImportingAllPairs)->Unit(benchmark::kMillisecond);

// Target: under 0.5 s, the converted copy written too.
void ConvertingALongFile(benchmark::State& state) {
  StatisticsStore store;
  Desk desk;
  WindowDriver window = OpenCsvFile(desk, store, 100000);
  window.Click("Check1");
  for (auto _ : state) window.Click("Command2");
}
BENCHMARK(ConvertingALongFile)->Unit(benchmark::kMillisecond);

// The CSV tool, with a file of `contents` to open.
WindowDriver CsvToolWithFile(Desk& desk, StatisticsStore& store, const QByteArray& contents) {
  RegisterCsvTool(desk.Shell, store);
  WindowDriver window = desk.Open(Tool::CsvConverter);
  WriteFileAtomically(desk.DataFile("file.csv"), contents);
  return window;
}

// Opens the file, presses `preset` if one is given, accepts and paints, as a user does.
void OpenAndAccept(Desk& desk, WindowDriver& window, const char* preset = nullptr) {
  desk.Dialogs.NextFile = desk.DataFile("file.csv");
  window.Click("Command1");
  if (preset != nullptr) window.Click(preset);
  window.Click("Command2");
  window.Window().repaint();
}

// Target: under 0.5 s for 300,000 fields in any shape, from Open to the painted previews.
void OpeningAndConvertingFields(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  const int fields = static_cast<int>(state.range(1));
  QByteArray line;
  for (int field = 0; field < fields; ++field) line += (field > 0 ? ";" : "") + QByteArray::number(field % 1000) + ",5";
  QByteArray contents;
  for (int i = 0; i < lines; ++i) contents += line + "\r\n";
  StatisticsStore store;
  Desk desk(Language::Spanish, ',');
  WindowDriver window = CsvToolWithFile(desk, store, contents);
  for (auto _ : state) OpenAndAccept(desk, window, "Command5");
}
BENCHMARK(OpeningAndConvertingFields)
    ->Args({3, 100000})
    ->Args({300000, 1})
    ->Args({1000, 300})
    ->Unit(benchmark::kMillisecond);

// Target: under 2 s and 500 MB for a file of 100 MB, from Open to the painted preview, without the copy (first range 0)
// or with it (1), in UTF-8 (second range 0) or Windows-1252 (1).
void OpeningAndConvertingAHundredMegabytes(benchmark::State& state) {
  const QByteArray line =
      state.range(1) == 0 ? "\"Gil, Ana\";1.234,50;12,5;Madrid\r\n" : "\"Pe\xF1\x61, Ana\";1.234,50;12,5;Le\xF3n\r\n";
  QByteArray contents = "Nombre;Importe;Tipo;Ciudad\r\n";
  contents.reserve(100 << 20);
  while (contents.size() < (100 << 20) - line.size()) contents += line;
  StatisticsStore store;
  Desk desk(Language::Spanish, '.');
  WindowDriver window = CsvToolWithFile(desk, store, contents);
  contents = QByteArray();
  if (state.range(0) == 1) window.Click("Check1");
  for (auto _ : state) OpenAndAccept(desk, window);
}
BENCHMARK(OpeningAndConvertingAHundredMegabytes)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

// The memory that the process has held at its most since the last call, less what it holds at the call.
class PeakMemory {
 public:
  PeakMemory() { Reset(); }
  void Reset() {
    // Writing 5 sets the high-water mark back to what the process holds now.
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
    base_ = Field("VmRSS:");
  }
  double Megabytes() const { return double(Field("VmHWM:") - base_) / 1024; }

 private:
  // A field of the process's status, in KiB.
  static qint64 Field(const char* name) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
      if (line.startsWith(name)) return line.mid(qstrlen(name)).trimmed().split(' ').front().toLongLong();
    }
    return 0;
  }

  qint64 base_ = 0;
};

// A file of 100 MB of one row repeated, the first line a heading.
QByteArray HundredMegabytesOf(const QByteArray& row) {
  QByteArray contents = "Nombre;Importe;Tipo;Ciudad;A\xF1o;M\xEDnima;Nota\r\n";
  contents.reserve(100 << 20);
  while (contents.size() < (100 << 20) - row.size()) contents += row;
  return contents;
}

// Target: under 2 s and under 5 times the file's size in memory for a file of 100 MB, whatever the length of its rows,
// from Open to the painted preview, with the copy (second range 1) or without it (0): rows of 59 bytes (first range 0),
// of one digit (1), and empty lines (2).
void OpeningAndConvertingRowShapes(benchmark::State& state) {
  const QByteArray rows[] = {"\"Gil, Ana\";1.234,50;12,5;Madrid;2024;-3,75;texto libre 12\r\n", "7\n", "\n"};
  const QByteArray& row = rows[state.range(0)];
  StatisticsStore store;
  Desk desk(Language::Spanish, ',');
  WindowDriver window = CsvToolWithFile(desk, store, HundredMegabytesOf(row));
  if (state.range(1) == 1) window.Click("Check1");
  PeakMemory memory;
  double mostMemory = 0;
  for (auto _ : state) {
    memory.Reset();
    OpenAndAccept(desk, window, "Command5");
    mostMemory = std::max(mostMemory, memory.Megabytes());
  }
  state.counters["row_bytes"] = double(row.size());
  state.counters["peak_MB"] = mostMemory;
  state.counters["peak_per_file_byte"] = mostMemory / 100;
}
BENCHMARK(OpeningAndConvertingRowShapes)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Notes when the progress dialog shows.
class ProgressWatch : public QObject {
 public:
  explicit ProgressWatch(const QElapsedTimer& clock) : clock_(clock) { qApp->installEventFilter(this); }
  ~ProgressWatch() override { qApp->removeEventFilter(this); }
  qint64 ShownAfter() const { return shownAfter_; }
  void Reset() { shownAfter_ = -1; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && shownAfter_ < 0 && watched->objectName() == "ProgressDialog") {
      shownAfter_ = clock_.elapsed();
    }
    return false;
  }

 private:
  const QElapsedTimer& clock_;
  qint64 shownAfter_ = -1;
};

// Target: the progress dialog shows within 0.5 s of Accept on a file of 260 MB, its reading and decoding included, in
// UTF-8 (range 0) or Windows-1252 (1). The time of the benchmark is the whole Accept, the copy written.
void ShowingTheProgressOfALargeFile(benchmark::State& state) {
  const QByteArray row =
      state.range(0) == 0 ? "\"Gil, Ana\";1.234,50;12,5;Madrid\r\n" : "\"Pe\xF1\x61, Ana\";1.234,50;12,5;Le\xF3n\r\n";
  QByteArray contents = "Nombre;Importe;Tipo;Ciudad\r\n";
  contents.reserve(260'000'000);
  while (contents.size() < 260'000'000 - row.size()) contents += row;
  StatisticsStore store;
  Desk desk(Language::Spanish, ',');
  WindowDriver window = CsvToolWithFile(desk, store, contents);
  contents = QByteArray();
  desk.Dialogs.NextFile = desk.DataFile("file.csv");
  window.Click("Command1");
  window.Click("Check1");
  QElapsedTimer clock;
  ProgressWatch watch(clock);
  qint64 latest = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Touching the file makes Accept read it again.
    QFile file(desk.DataFile("file.csv"));
    file.open(QIODevice::ReadWrite);
    file.setFileTime(QDateTime::currentDateTime().addSecs(latest++), QFileDevice::FileModificationTime);
    file.close();
    watch.Reset();
    state.ResumeTiming();
    clock.start();
    window.Click("Command2");
    state.counters["shown_ms"] = double(watch.ShownAfter());
  }
}
BENCHMARK(ShowingTheProgressOfALargeFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

// Target: under 0.5 s for a cell of 1 or 20 million characters, from Open to the painted previews, and under 50 ms for
// each repaint after.
void OpeningALongCell(benchmark::State& state) {
  StatisticsStore store;
  Desk desk(Language::Spanish, ',');
  WindowDriver window = CsvToolWithFile(desk, store, "Nota;Valor\r\n" + QByteArray(state.range(0), 'a') + ";1,5\r\n");
  for (auto _ : state) OpenAndAccept(desk, window);
}
BENCHMARK(OpeningALongCell)->Arg(1'000'000)->Arg(20'000'000)->Unit(benchmark::kMillisecond);

void RepaintingALongCell(benchmark::State& state) {
  StatisticsStore store;
  Desk desk(Language::Spanish, ',');
  WindowDriver window = CsvToolWithFile(desk, store, "Nota;Valor\r\n" + QByteArray(20'000'000, 'a') + ";1,5\r\n");
  OpenAndAccept(desk, window);
  for (auto _ : state) window.Window().repaint();
}
BENCHMARK(RepaintingALongCell)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velquo::statistics

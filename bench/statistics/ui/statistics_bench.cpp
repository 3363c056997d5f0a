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
  RegisterCsvTool(desk.Shell, store);
  WindowDriver window = desk.Open(Tool::CsvConverter);
  WriteFileAtomically(desk.DataFile("fields.csv"), contents);
  for (auto _ : state) {
    desk.Dialogs.NextFile = desk.DataFile("fields.csv");
    window.Click("Command1");
    window.Click("Command5");
    window.Click("Command2");
    window.Window().repaint();
  }
}
BENCHMARK(OpeningAndConvertingFields)
    ->Args({3, 100000})
    ->Args({300000, 1})
    ->Args({1000, 300})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velquo::statistics

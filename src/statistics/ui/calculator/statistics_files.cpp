// The statistics data files, the CSV export and tool, the printout, and the hand-offs to the plot and the chart.

#include "calculator/ui/topics.h"
#include "platform/core/files.h"
#include "statistics/core/data/descriptive.h"
#include "statistics/core/files/stat_files.h"
#include "statistics/ui/calculator/statistics_plug_in.h"
#include "texts/calculator.h"
#include "texts/common.h"
#include "texts/errors.h"
#include "texts/statistics.h"

namespace velquo::statistics {
namespace {

using calculator::FileEntry;
using calculator::Key;
using calculator::PanelId;

constexpr FileKind kDataFile = {Txt::StatFileFilter, "dat"};
constexpr FileKind kCsvFile = {Txt::CsvFileFilter, "csv"};
// A file this long holds far more than the store.
constexpr qint64 kLargestDataFileBytes = 4 << 20;

// The position of a key here is the index that ShowListStatistic takes, so the order must match
// its list of statistics. The maximum and minimum key is left out: it writes two lines to the
// result and sets no single figure on the display, which is where RunStatisticKeys reads.
constexpr Key kXKeys[] = {
    Key::SumX, Key::SumX2, Key::MeanX, Key::GeometricMeanX, Key::PopulationDeviationX, Key::SampleDeviationX};
constexpr Key kYKeys[] = {
    Key::SumY, Key::SumY2, Key::MeanY, Key::GeometricMeanY, Key::PopulationDeviationY, Key::SampleDeviationY};
// The first four go to the pairs block of the printout and the last three to the regression block;
// RunStatisticKeys splits them at index 4.
constexpr Key kPairKeys[] = {Key::Population,  Key::SumXY,       Key::WeightedMean, Key::WeightedDeviation,
                             Key::RegressionA, Key::RegressionB, Key::RegressionR2};

}  // namespace

void StatisticsPlugIn::BindFileEntries() {
  calculator::Menus& menus = calculator_.Menus;
  menus.Bind(FileEntry::StatisticsChart, [this] { ShowStatisticsChart(); });
  menus.Bind(FileEntry::OpenStatistics, [this] { OpenStatDataFile(); });
  menus.Bind(FileEntry::SaveStatistics, [this] { SaveStatDataFile(); });
  menus.Bind(FileEntry::ExportCsv, [this] { ExportStatCsv(); });
  menus.Bind(FileEntry::CsvTool, [this] { OpenCsvTool(); });
  menus.Bind(FileEntry::PrintStatistics, [this] { PrintStatisticsSheet(); });
}

void StatisticsPlugIn::OpenStatDataFile() {
  const OperationScope scope = window_.BeginOperation(Txt::Open);
  const std::optional<QString> path = window_.ChooseDataFile(FileAction::Open, Text(Txt::StatOpenTitle), kDataFile);
  // A cancelled dialog leaves the store, the history and the displays as they were.
  if (!path) return;
  // Read whole before anything changes, so that a bad file loses no data.
  std::optional<StatLists> lists;
  try {
    lists = ReadStatDataFile(ReadWholeFile(*path, kLargestDataFileBytes));
  } catch (const CountMismatch&) {
    shell_.Boxes.ShowErrorMessage(ErrorCode::CountDisagrees);
    return;
  } catch (const FileError&) {
  }
  // Reached with no lists both when the content was malformed and when reading threw a FileError;
  // the two share one message. A wrong count has had its own box above.
  if (!lists) {
    shell_.Boxes.ShowErrorMessage(ErrorCode::FileExceedsStore);
    return;
  }
  // The history is written before the lists are handed to the store, because the moves below leave
  // them without their values. Each value takes two lines: its name, numbered from 1, and then the
  // number.
  for (const Side side : kSides) {
    const std::vector<double>& values = side == Side::X ? lists->X : lists->Y;
    for (std::size_t i = 0; i < values.size(); ++i) {
      engine_.AppendHistoryLine(QString(32, u' ') + Text(Txt::StatEntry) + "  " + NameOf(side) +
                                QString::number(i + 1));
      engine_.AppendHistoryLine(window_.Numbers().Text(values[i]));
    }
  }
  // Both sides are replaced, even by an empty list, so nothing of the earlier data remains beside
  // the new.
  store_.Assign(Side::X, std::move(lists->X));
  store_.Assign(Side::Y, std::move(lists->Y));
  engine_.SetFunction(" ");
  engine_.SetResult("0");
  engine_.SetDisplay("0");
  // Ends the entry so that the 0 just shown is not taken for a number still being typed.
  engine_.EndNumberEntry();
  calculator_.Panels.ShowAuxiliaryPanel(PanelId::Statistics);
}

void StatisticsPlugIn::SaveStatDataFile() {
  SaveStatistics(Text(Txt::StatSaveTitle), kDataFile,
                 [this] { return StatDataFileBytes(store_.StatDataX(), store_.StatDataY()); });
}

void StatisticsPlugIn::ExportStatCsv() {
  SaveStatistics(Text(Txt::StatExportTitle), kCsvFile,
                 [this] { return StatCsvBytes(store_.StatDataX(), store_.StatDataY(), window_.Numbers()); });
}

// Shared by the data file and the CSV export, which differ in title, file kind and contents. The
// contents come as a function, so the bytes are built only after the store was found to hold data
// and a path was chosen.
void StatisticsPlugIn::SaveStatistics(const QString& dialogTitle, const FileKind& kind,
                                      const std::function<QByteArray()>& contents) {
  const OperationScope scope = window_.BeginOperation(Txt::Save);
  calculator_.Panels.ShowAuxiliaryPanel(PanelId::Statistics);
  if (store_.IsEmpty()) {
    shell_.Boxes.ShowErrorMessage(ErrorCode::NoStatisticsEntered,
                                  {.MessageSoundId = Sound::Duck, .Style = BoxStyle::Warning});
    return;
  }
  const std::optional<QString> path = window_.ChooseDataFile(FileAction::Save, dialogTitle, kind);
  if (!path) return;
  try {
    // The contents are made inside the try block too, but only a FileError becomes the box;
    // another exception would pass on to the caller.
    WriteFileAtomically(*path, contents());
  } catch (const FileError&) {
    shell_.Boxes.ShowErrorMessage(ErrorCode::SaveFailed);
  }
}

void StatisticsPlugIn::OpenCsvTool() {
  engine_.SetFunction(" ");
  engine_.SetResult("0");
  engine_.SetDisplay("0");
  engine_.EndNumberEntry();
  calculator_.Panels.ShowAuxiliaryPanel(PanelId::Statistics);
  shell_.Tools.Open(Tool::CsvConverter);
}

// Gets the figures by running the same code as the keys, so the printout shows them as the
// calculator does. It therefore changes the display and the history as those keys would. The
// caller must rule out an empty store first: two empty lists have equal counts and would enter the
// pairs block.
StatisticsResults StatisticsPlugIn::RunStatisticKeys() {
  // The key runs while the argument is evaluated, so the display is read after the calculation and
  // before the next key replaces it. A failed key prints the error word in place of a stale
  // figure.
  const auto figure = [this](bool succeeded) { return succeeded ? engine_.Display() : Text(Txt::ErrorWord); };
  const auto label = [this](Key key) { return calculator_.Keys.Tip(key); };
  StatisticsResults results;
  if (store_.StatCountX() > 0) {
    for (int index = 0; index < 6; ++index) {
      results.X.push_back({label(kXKeys[index]), figure(ShowListStatistic(Side::X, index))});
    }
  }
  if (store_.StatCountY() > 0) {
    for (int index = 0; index < 6; ++index) {
      results.Y.push_back({label(kYKeys[index]), figure(ShowListStatistic(Side::Y, index))});
    }
  }
  // Lists of unequal length leave the pairs, the model and the regression empty, and the sheet
  // then omits them.
  if (store_.CountsMatch()) {
    for (int index = 0; index < 7; ++index) {
      // Indexes 0 to 3 fill the pairs block; 4 to 6, the two coefficients and r², fill the
      // regression block.
      std::vector<ResultLine>& block = index < 4 ? results.Pairs : results.Regression;
      block.push_back({label(kPairKeys[index]), figure(ShowXYStatistic(index))});
    }
    results.Model = window_.WithColon(Txt::RegressionAnalysis) + ' ' + modelEntries_[static_cast<int>(model_)]->text();
  }
  return results;
}

void StatisticsPlugIn::PrintStatisticsSheet() {
  if (store_.IsEmpty()) {
    shell_.Boxes.ShowMessageBox({.Text = Text(Txt::ErrNoStatisticsEntered),
                                 .Title = "Velquo Orbena - VantaCalc",
                                 .Style = BoxStyle::Information,
                                 .Icon = BoxIcon::Information,
                                 .MessageSoundId = Sound::Ooh});
    return;
  }
  calculator_.Panels.ShowAuxiliaryPanel(PanelId::Statistics);
  // The keys run before the sheet is built, since it takes their finished text.
  const StatisticsResults results = RunStatisticKeys();
  shell_.Print(StatisticsSheet(window_.UserLocale(), store_.StatDataX(), store_.StatDataY(), results),
               window_.ToolName());
}

void StatisticsPlugIn::PlotStatistics() {
  const OperationScope scope = window_.BeginOperation(QString("DerarIvir"));
  const ErrorBox warning = {.MessageSoundId = Sound::Duck, .Style = BoxStyle::Warning};
  if (store_.IsEmpty()) {
    shell_.Boxes.ShowErrorMessage(ErrorCode::NoStatisticsToPlot, warning);
    return;
  }
  // The loop below walks both lists by the length of X, so unequal counts must stop here.
  if (!store_.CountsMatch()) {
    shell_.Boxes.ShowErrorMessage(ErrorCode::StatisticsCountsDiffer, warning);
    return;
  }
  PlotSeries series{.GraphTitle = Text(Txt::StatisticalData), .GraphXTitle = "X", .GraphYTitle = "  Y"};
  const Sample x = store_.StatDataX();
  const Sample y = store_.StatDataY();
  series.Points.reserve(x.size());
  // The points are copies, so the series does not depend on the store's views, which hold only
  // until the store changes.
  for (std::size_t i = 0; i < x.size(); ++i) series.Points.emplace_back(x[i], y[i]);
  shell_.Links.ShowSeriesInPlotter(series);
}

void StatisticsPlugIn::ShowStatisticsChart() {
  const OperationScope scope = window_.BeginOperation(Txt::CalcStatistics);
  calculator_.Panels.ShowAuxiliaryPanel(PanelId::Statistics);
  // Closed before the check for data, so that an earlier chart does not stay open when the store
  // has become empty.
  shell_.Tools.Close(Tool::Chart);
  if (store_.IsEmpty()) {
    shell_.Boxes.ShowErrorMessage(ErrorCode::NoStatisticsToPlot,
                                  {.MessageSoundId = Sound::Duck, .Style = BoxStyle::Warning});
    return;
  }
  // The chart draws the linear fit of the pairs, so the calculator turns to that model too.
  if (store_.CountsMatch() && store_.StatCountX() > 1) {
    // The model and its tick must change together. This path does not go through
    // SelectRegressionModel, so it writes no history line and does not call WarnAgain.
    model_ = RegressionModel::Linear;
    TickOnly(modelEntries_, 0);
  }
  // The chart is made afresh from the store each time.
  shell_.Tools.Open(Tool::Chart);
}

}  // namespace velquo::statistics

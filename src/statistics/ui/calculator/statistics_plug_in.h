#pragma once

#include <array>
#include <functional>
#include <memory>

#include "calculator/ui/plug_in.h"
#include "platform/ui/grid.h"
#include "statistics/core/data/statistics_store.h"
#include "statistics/core/sheet/statistics_sheet.h"
#include "statistics/ui/data/guided_regression.h"

class QLineEdit;

namespace velquo::statistics {

// The statistics of the calculator: the two lists on the statistics panel with their grids, the keys that enter,
// edit and compute on them, the regression model, the data files, the printout and the hand-offs to the plot and the
// chart.
class StatisticsPlugIn : public calculator::PlugIn {
 public:
  StatisticsPlugIn(calculator::Socket& calculator, StatisticsStore& store);

  void OnClosed() override;

 private:
  // Entry and editing
  void AddPanelControls();
  void AddStatDatum(Side side);
  void DeleteStatDatum(Side side);
  void ClearStatData(int which);
  void RecallStatDatum(Side side);
  void SwapStatData();
  void OnGridPressed(Side side, QMouseEvent& mouse);
  void SortStatData(SortOrder order);
  void ReplaceStatDatum();
  void ShowStore(Side side);
  void ShowNewestRow(Side side);

  // Keys
  void BindStatisticKeys();
  bool ShowListStatistic(Side side, int index);
  bool ShowXYStatistic(int index);
  bool EstimateFromRegression(int index);
  bool InterpolateLagrange();
  void SelectRegressionModel(int model);
  std::optional<Regression> FitPairs();
  void AddDiscardedPairsLine(const Regression& fit);
  void ShowNoDataBox();
  // Also brings the statistics panel to the front.
  void Log(const QString& functionLine);

  // Files, printout and hand-offs
  void BindFileEntries();
  void OpenStatDataFile();
  void SaveStatDataFile();
  void ExportStatCsv();
  // Asks where, unless there is nothing to save, and writes the file whole or not at all.
  void SaveStatistics(const QString& dialogTitle, const FileKind& kind, const std::function<QByteArray()>& contents);
  void OpenCsvTool();
  void PrintStatisticsSheet();
  StatisticsResults RunStatisticKeys();
  void PlotStatistics();
  void ShowStatisticsChart();

  QString Text(Phrase phrase) const { return window_.Text(phrase); }
  Grid& GridOf(Side side) const { return *grids_[static_cast<int>(side)]; }
  static QString NameOf(Side side) { return side == Side::X ? "X" : "Y"; }

  calculator::Socket& calculator_;
  ToolWindow& window_;
  Shell& shell_;
  calculator::Engine& engine_;
  StatisticsStore& store_;
  GuidedRegression regression_;
  RegressionModel model_ = RegressionModel::Linear;
  std::array<Grid*, 2> grids_{};
  std::array<QLineEdit*, 2> countBoxes_{};
  Side activeStatGrid_ = Side::X;
  QMenu* clearMenu_ = nullptr;
  QMenu* sortMenu_ = nullptr;
  QMenu* cellMenu_ = nullptr;
  QMenu* modelMenu_ = nullptr;
  std::array<QAction*, 3> modelEntries_{};
  std::shared_ptr<int> alive_ = std::make_shared<int>();
};

}  // namespace velquo::statistics

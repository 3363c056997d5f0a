#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include <QLineEdit>
#include <QPixmap>

#include "shell/ui/tool_window.h"
#include "statistics/chart/core/chart_options.h"
#include "statistics/chart/core/chart_renderer.h"
#include "statistics/core/data/statistics_store.h"

namespace velquo::statistics {

// What the colour and point-size popups are editing: a palette element from 1 to 8, or the point sizes.
inline constexpr int kPointSizeWaiting = 10;
inline constexpr int kPointSizeChosen = 11;

// The statistics chart, painted from the store's lists when a series is chosen.
class ChartWindow : public ToolWindow {
 public:
  ChartWindow(Shell& shell, const StatisticsStore& store);

  const ChartOptions& Options() const { return options_; }
  SeriesKind ChartSeriesKind() const { return seriesKind_; }
  int ChartTypeIndex() const { return typeIndex_; }
  const ChartPicture& Picture() const { return picture_; }
  QWidget* Surface() const { return surface_; }
  // The chart's own fit of what it loaded.
  const std::optional<Regression>& Fit() const { return fit_; }

  // The paths of a user, for the menus.
  void PlotSerie(int kind);
  void ChooseChartType(int index);
  void ShowStatisticLine(int line, int series);
  void ApplySeriesMarker(int style, int series);
  void SetPointSize(int item);
  void ChooseManualRange(Axis axis);
  void ChangeDivisions(Axis axis, int change);
  void ChangeOptions(const std::function<void(ChartOptions&)>& change);
  void ShowColourPopup(int element, const QString& partName);
  void ChooseColour(bool predefined);
  void ShowPointSizePopup();
  void ClickChart(QPointF at);
  void PrintChart();

 private:
  void LoadChartTexts();
  void AddRegressionBoxes();
  // The marks of the menus at load, and the chart as they show it.
  void ApplyStartState();
  void BuildMenus();
  void ApplyChartColours();
  void ChooseInitialSeries();
  bool LoadSeriesIntoChart(SeriesKind kind);
  void ApplyMenuStates();
  void ShowInformation(const QString& text);
  void RepaintChart();
  void ShowRegressionBoxes();
  QColor PaletteColour(int element) const;
  void StorePaletteColour(int element, const QColor& colour);

  QAction* Entry(const QString& name) const;
  QMenu* MenuOf(const QString& name) const;
  void Tick(const QString& array, int count, int chosen);
  void Tick(const QString& yes, const QString& no, bool isYes);

  const StatisticsStore& store_;
  ChartOptions options_;
  ChartData data_;
  // The series last chosen; the chart keeps drawing the one last loaded.
  SeriesKind seriesKind_ = SeriesKind::XY;
  int typeIndex_ = 0;
  std::optional<Regression> fit_;
  ChartPicture picture_;
  QPixmap image_;
  int markerSize_ = 150;
  // The load paints once, at its end.
  bool isLoading_ = true;
  int popupTarget_ = 0;

  QWidget* surface_;
  Label* label1_;
  std::array<QLineEdit*, 4> boxes_{};
  QMenu* colours_ = nullptr;
  QMenu* pointSizes_ = nullptr;
  std::map<QString, QAction*> entries_;
  std::map<QString, QMenu*> menus_;
};

void RegisterChart(Shell& shell, const StatisticsStore& store);

}  // namespace velquo::statistics

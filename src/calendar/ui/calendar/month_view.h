#pragma once

#include <functional>

#include <QWidget>

#include "calendar/core/calendar/month_painting.h"

namespace velquo::calendar {

// One to twelve months, painted by us, with one selected day. It sizes itself to its months, and keeps a band under
// them for the moon and zodiac pictures.
class MonthView : public QWidget {
 public:
  explicit MonthView(QWidget* parent);

  QDate Value() const { return sheet_.Value; }
  // Clamped to the supported years. Tells `OnSelectionChanged` when the day changes.
  void SetValue(QDate day);

  void SetMonths(int columns, int rows, double points);
  double Points() const { return points_; }
  void SetShowToday(bool isShown);
  bool ShowsToday() const { return sheet_.ShowToday; }
  void SetToday(QDate today);
  void SetShowWeekNumbers(bool areShown);
  void SetStartOfWeek(int qtWeekday);
  void SetNames(const QLocale& names);
  void SetColours(const MonthColours& colours);
  void SetFooter(int pixels);

  // The months as they stand, for printing.
  const MonthSheet& Sheet() const { return sheet_; }

  std::function<void()> OnSelectionChanged = [] {};
  std::function<void(QDate)> OnDateClicked = [](QDate) {};
  std::function<void()> OnDateDoubleClicked = [] {};

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Resize();
  void Page(int direction);

  MonthSheet sheet_;
  double points_ = 18;
  int footer_ = 0;
};

}  // namespace velquo::calendar

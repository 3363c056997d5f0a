#pragma once

#include <QWidget>

namespace velquo::calculator {

// A thin bar that fills with red along its longer side, from the left or from the top.
class FillBar : public QWidget {
 public:
  using QWidget::QWidget;

  void SetGround(const QColor& colour);
  // From 0 to 1.
  void SetShare(double share);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor ground_;
  double share_ = 0;
};

}  // namespace velquo::calculator

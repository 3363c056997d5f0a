#pragma once

#include <QScrollBar>

namespace velquo::stopwatch {

// A vertical scroll bar that is all arrows. Its value is minus the number that it steps, so that up counts up.
class Spinner : public QScrollBar {
 public:
  // In twips: just the two arrows, with no room for a slider.
  static constexpr int kHeight = 336;

  Spinner(const QString& description, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace velquo::stopwatch

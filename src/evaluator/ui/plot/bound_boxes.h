#pragma once

#include <array>

#include "evaluator/ui/plot/plot_overlay.h"

class QLineEdit;

namespace velquo::evaluator {

// The six boxes at the ends of the axes, in which the user reads and types the bounds.
class BoundBoxes {
 public:
  struct Listener {
    // From the first key typed into a box until Enter.
    std::function<void()> OnTypingChanged;
    std::function<void()> OnXChanged;
    std::function<void(bool isXBound)> OnEntered;
  };

  BoundBoxes(PlotHost& host, Listener listener);

  bool IsTyping() const { return isTyping_; }
  void SetEnabled(bool enabled);
  void SetColours(const QColor& ink, const QColor& background);
  // Follows the size of the surface, and whether a derivative is shown.
  void Arrange();

  // An axis whose boxes do not hold two different numbers keeps its range of `before`.
  PlotBounds Read(const PlotBounds& before) const;
  QString XMinText() const;
  QString XMaxText() const;
  // Ascending; the table's exact ends while the boxes hold them rounded.
  Range ShownX() const;

  void Fit(const DataBounds& data);
  void Repair();
  // Puts the foot of the Y axis at 0.
  void MakeRoomForBars();
  bool IsOriginForced() const { return isOriginForced_; }
  void ToggleForcedOrigin();

 private:
  struct Axis {
    int Min;
    int Max;
  };
  static constexpr Axis kX = {1, 2};
  static constexpr Axis kY = {3, 4};
  static constexpr Axis kDerivative = {0, 5};

  void AddBox(int index, const QString& description);
  void AddHint();
  void OnChanged(int index);
  void OnEnter(int index);
  void SetTyping(bool typing);
  void Mark(std::optional<int> index);
  std::optional<double> Number(int index) const;
  std::optional<Range> RangeOf(Axis axis) const;
  void Repair(Axis axis);
  void Write(int index, const QString& text);

  PlotHost& host_;
  Listener listener_;
  std::array<QLineEdit*, 6> boxes_{};
  QLineEdit* hint_ = nullptr;
  QColor ink_;
  QColor background_;
  std::optional<int> marked_;
  std::optional<Range> exactX_;
  bool isTyping_ = false;
  bool isOriginForced_ = false;
};

}  // namespace velquo::evaluator

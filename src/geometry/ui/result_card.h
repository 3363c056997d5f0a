#pragma once

#include <array>
#include <functional>
#include <optional>

#include "geometry/core/figure.h"
#include "geometry/ui/card.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace velquo::geometry {

// A figure's results, with their formulas behind them, and the keys that act on them.
class ResultCard : public Card {
 public:
  ResultCard(ToolWindow& window, QWidget* parent);

  // Sets the captions and the formulas, and leaves the values.
  void ShowSlotsOf(const Figure& figure);
  void LoadTexts();

  void Clear();
  void ShowFormulas(bool shown);
  void ShowOutcome(const Outcome& outcome);
  // As shown, so rounded if they are. It reports when there is none.
  void CopyToMemories(const QString& figureName);

  std::function<void()> OnCalculate;
  std::function<void()> OnClearAll;
  std::function<void()> OnCopyToMemories;

 private:
  struct Slot {
    Label* Caption;
    QLineEdit* Box;
    Label* Formula;
  };

  void AddKeys();
  void AddRounding();
  Slot AddSlot(int index);
  void ShowDecimals();
  void ShowValues(bool rounded);

  // Unrounded, so that more decimals bring the digits back.
  std::array<std::optional<double>, kSlotCount> figureResults_;
  bool formulasShown_ = false;

  std::array<Slot, kSlotCount> slots_{};
  Button* calculate_ = nullptr;
  Button* toggle_ = nullptr;
  Button* clearAll_ = nullptr;
  Button* toMemories_ = nullptr;
  QCheckBox* rounding_ = nullptr;
  Label* decimalsCaption_ = nullptr;
  Label* decimalsShown_ = nullptr;
  QSpinBox* decimals_ = nullptr;
};

}  // namespace velquo::geometry

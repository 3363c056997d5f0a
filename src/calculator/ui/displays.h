#pragma once

#include <array>
#include <optional>

#include "calculator/ui/colour_scheme.h"
#include "calculator/ui/display_field.h"
#include "calculator/ui/fill_bar.h"
#include "calculator/ui/keypad.h"

namespace velquo::calculator {

// The small boxes at the foot of the display. Each turns red while the key below it is held.
enum class Indicator { EntryMode, Decimals, VatRate, Rounding, AngleUnit, TemperatureScale };

// What the calculator shows of its state. The three lines of the display follow the engine.
class Displays {
 public:
  Displays(ToolWindow& window, Engine& engine, Keypad& keys, ColourScheme& colours);

  // They start as "DEC", "15", the VAT rate with " %", "2", "deg" and "Celsius".
  QString IndicatorText(Indicator indicator) const { return FieldOf(indicator).text(); }
  void SetIndicator(Indicator indicator, const QString& text) { FieldOf(indicator).SetText(text); }
  // Sets the indicator and the session's factor to degrees, as every activation of the window does.
  void ResetAngleUnit();

  // Lights the lamp of the "hyp" key and frames the trigonometric keys.
  void ShowHyperbolicSwitch(bool isOn);
  // The upright bar beside the keypad, filled by a share from 0 to 1. Without one it is hidden.
  void ShowProgress(std::optional<double> share);

  void Refresh();

 private:
  DisplayField& FieldOf(Indicator indicator) const { return *indicators_[static_cast<int>(indicator)]; }
  DisplayField* AddField(const QString& name, TwipRect place, Qt::Alignment alignment, DisplayField::Lines lines,
                         Phrase tip, int helpTopic);
  void AddLines();
  void AddIndicators();
  void AddHyperbolicSigns();
  void AddProgressBar();
  void ExplainOnClick(QWidget* control, int helpTopic);

  ToolWindow& window_;
  Engine& engine_;
  Keypad& keys_;
  Panel* ground_;
  Picture* sign_ = nullptr;
  DisplayField* function_ = nullptr;
  DisplayField* number_ = nullptr;
  DisplayField* result_ = nullptr;
  std::array<DisplayField*, 6> indicators_{};
  Panel* hyperbolicLamp_ = nullptr;
  Panel* hyperbolicFrame_ = nullptr;
  FillBar* progress_ = nullptr;
};

}  // namespace velquo::calculator

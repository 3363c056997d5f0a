#pragma once

#include <array>

#include "calculator/ui/plug_in.h"
#include "scientific/core/resistor_codes.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace velquo::scientific {

// The resistor colour-code panel over the calculator's keys. In the normal mode the user paints the bands and reads
// the resistance; in the reverse mode the user types a resistance and the panel paints the bands. It never touches the
// calculator's displays.
class ResistorPanel {
 public:
  explicit ResistorPanel(calculator::Socket& calculator);

  // Shows the panel in the normal mode, with 4 bands; colours, results and inputs stay as they were.
  void OpenResistorPanel();

 private:
  enum class Mode { Normal, Reverse };

  void AddHeader();
  void AddResistor();
  void AddColourKey();
  void AddBandCounts();
  void AddCommands();
  void AddInputs();
  Label* AddLabel(const QString& name, TwipRect place, const QString& text, const Surface& surface, QColor ink);

  void SetResistorPanelMode(Mode mode);
  void SetResistorBandCount(int bandCount);
  void SelectResistorBand(int position);
  void ApplyBandColour(int row);
  void ComputeResistorValue();
  void ClearResistorPanel();
  void ComputeBandColours();
  void PrintResistorSheet();

  // The highest position whose tick box is ticked and enabled.
  std::optional<int> SelectedBand() const;
  void PaintBands();
  void ShowResults(const std::array<QString, 3>& texts);
  void FocusPanel();
  QString Text(Phrase phrase) const { return calculator_.Window.Text(phrase); }

  calculator::Socket& calculator_;
  Panel* panel_;
  Mode mode_ = Mode::Normal;
  int bandCount_ = 4;
  Bands bands_{};
  std::array<Label*, kBandPositions> bandLabels_{};
  std::array<QCheckBox*, kBandPositions> ticks_{};
  std::array<Button*, kResistorColourCount> colourKeys_{};
  std::array<Label*, kResistorColourCount> colourNames_{};
  std::array<QRadioButton*, 4> bandCounts_{};
  std::array<Panel*, 2> modeLamps_{};
  std::array<Label*, 3> results_{};
  Button* calculate_ = nullptr;
  Button* reverseCalculate_ = nullptr;
  QLineEdit* valueBox_ = nullptr;
  QComboBox* tolerances_ = nullptr;
  QComboBox* coefficients_ = nullptr;
};

}  // namespace velquo::scientific

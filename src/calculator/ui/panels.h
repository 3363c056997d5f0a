#pragma once

#include <array>
#include <functional>

#include "calculator/core/line_list.h"
#include "calculator/ui/colour_scheme.h"
#include "calculator/ui/keypad.h"

class QAbstractItemView;
class QListWidget;

namespace velquo::calculator {

// The six panels that share one place above the scientific keys.
enum class PanelId { Auxiliary, Statistics, Colour, Programs, History, Equations };

// The panels of the scientific layout. Controls are added to them with `Add<Control>(panel, name, place)`.
class Panels {
 public:
  Panels(ToolWindow& window, Engine& engine, Keypad& keys, ColourScheme& colours, QWidget* widePart);

  // Each is as large as `layout::kPanel`. The keys EnterX and EnterY stand in the middle of the statistics panel.
  QWidget* Frame(PanelId panel) const { return frames_[static_cast<int>(panel)]; }
  // Brings the panel to the front, with a click.
  void ShowAuxiliaryPanel(PanelId panel);
  PanelId Front() const { return front_; }
  // Runs each time that panel is brought to the front.
  void OnShown(PanelId panel, std::function<void()> handler) { onShown_[static_cast<int>(panel)] = std::move(handler); }
  // Shows the history, or the panel that it covered.
  void ToggleHistory();
  // Goes back to the statistics panel, silently.
  void ResetMarks();

  // The two lists of the auxiliary display, in which keys of several steps show their working.
  LineList Operands;
  LineList Results;
  // The key of several steps whose entry is under way, or 0. Each such key has its own code, and while one entry is
  // under way the other keys of several steps only clear the display.
  int EntryStep = 0;
  // Does what the "C" key of the auxiliary display does, which ends any entry.
  void ClearAuxiliaryDisplay();
  // The place to abandon an entry of several steps.
  std::function<void()> OnAuxiliaryDisplayCleared = [] {};

  // These lie over the keys. They start empty and hidden, and the key Constants shows and hides its list.
  Panel* MatrixPanel() const { return matrixPanel_; }
  Panel* ResistorPanel() const { return resistorPanel_; }
  QListWidget* ConstantsList() const { return constantsList_; }
  void HideFloatingPanels() const;

  // A list box in the colours of the displays, which leaves the focus where it is.
  QListWidget* AddList(QWidget* parent, const QString& name, TwipRect place, Phrase tip) const;
  // Gives any list that look.
  void StyleAsList(QAbstractItemView* list, Phrase tip) const;

 private:
  static constexpr int kCount = 6;

  void AddTabs(QWidget* widePart);
  void AddFrames(QWidget* widePart);
  void AddFloatingPanels();
  void BringToFront(PanelId panel);
  void PaintTabs() const;

  ToolWindow& window_;
  Engine& engine_;
  Keypad& keys_;
  ColourScheme& colours_;
  std::array<Button*, kCount> tabs_{};
  std::array<Panel*, kCount> frames_{};
  std::array<std::function<void()>, kCount> onShown_;
  PanelId front_ = PanelId::Statistics;
  PanelId coveredByHistory_ = PanelId::Statistics;
  Panel* matrixPanel_ = nullptr;
  Panel* resistorPanel_ = nullptr;
  QListWidget* constantsList_ = nullptr;
};

// Hides a list that is shown, and brings one that is hidden to the front.
void ToggleList(QWidget* list);

}  // namespace velquo::calculator

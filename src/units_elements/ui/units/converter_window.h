/*
 * Declares the window that owns the converter and the views on it; its handlers change the
 * converter and then refresh the views.
 */
#pragma once

#include "shell/ui/tool_window.h"
#include "units_elements/core/units/converter.h"
#include "units_elements/core/units/unit_catalogue.h"
#include "units_elements/ui/units/history_list.h"
#include "units_elements/ui/units/readout.h"
#include "units_elements/ui/units/unit_board.h"

namespace velquo::units {

class ConverterWindow : public ToolWindow {
 public:
  explicit ConverterWindow(Shell& shell);

 private:
  void OnActivated(FocusChange) override;
  bool event(QEvent* event) override;

  void AddMagnitudes(QMenu* menu, const std::vector<CatalogueEntry>& entries);
  void AddPrefixMenu();
  void AddHistoryMenu();
  void AddHelpMenu();
  Button* AddKey(const QString& name, TwipRect place, const QString& caption, Phrase tip, std::function<void()> action);
  void AddKeys();
  void AddMemoryKeys();
  Picture* AddIndicator(const QString& name, int left, const QString& picture, Phrase tip);

  void ToggleUnit(int index);
  void ConvertEntry();
  void Invert();
  void SelectEntry();
  void ClearEntry();
  void GoToCalculator();
  void StoreFactor(int memory);
  void Refresh();

  // Has to stay ahead of `board_` and `readout_`: members are constructed in the order of
  // declaration, and both take a reference to it.
  Converter converter_;
  UnitBoard board_;
  Readout readout_;
  Button* clearKey_ = nullptr;
  Picture* alarmIndicator_ = nullptr;
  Picture* soundIndicator_ = nullptr;
  HistoryList* history_ = nullptr;
  // Set on minimising and used up by the next `OnActivated`, which then leaves the conversion as
  // it was.
  bool wasMinimised_ = false;
};

}  // namespace velquo::units

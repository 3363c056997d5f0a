#pragma once

#include "calculator/ui/plug_in.h"

namespace velquo::calculator {

// The history and the auxiliary display: their lists, their keys and their printouts.
class HistoryPanels {
 public:
  explicit HistoryPanels(Socket& calculator);

  // The label follows the number of lines from now on.
  void ShowCountIn(QLabel* label);

 private:
  void AddHistory();
  void AddAuxiliaryDisplay();
  QListWidget* AddMirror(LineList& lines, PanelId panel, const QString& name, TwipRect place, Phrase tip, int topic);
  void ExplainOnPress(QWidget* list, int topic);
  void ShowCount();
  void RecoverFromHistory(const QString& line);

  Socket& calculator_;
  Engine& engine_;
  FillBar* fillBar_ = nullptr;
  QLabel* count_ = nullptr;
};

}  // namespace velquo::calculator

#pragma once

#include "evaluator/core/evaluator_file.h"
#include "shell/ui/tool_window.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace velquo::evaluator {

// The boxes in which the user says what to evaluate, with the checks that run on leaving them.
class InputForm {
 public:
  // `evaluate` runs for Enter in an expression's box.
  InputForm(ToolWindow& window, const std::function<void()>& evaluate);

  void ShowMode(bool forFunctions);
  // The user may untick the interval without changing the window's mode.
  bool UsesInterval() const;
  bool UsesConstants() const;
  bool UsesG() const;
  void SwitchGOff();

  IntervalTexts Interval() const;
  void SetInterval(const IntervalTexts& texts);
  QString Constants() const;
  QString F() const;
  QString G() const;
  void SetFormulas(const QString& constants, const QString& f, const QString& g);

 private:
  void AddEnds();
  void AddSpacing();
  void AddConstants();
  void AddExpressions(const std::function<void()>& evaluate);
  template <typename Switch>
  Switch* AddSwitch(const QString& name, const QString& labelName, TwipRect place, const QString& caption, Phrase tip);
  QLineEdit* AddBox(const QString& name, TwipRect place, const QString& text, Phrase tip);
  QLineEdit* AddNumberBox(const QString& name, TwipRect place, const QString& text, Phrase tip);

  void EnableInterval(bool enabled);
  void CheckEnd(QLineEdit* box, Phrase name);
  void CheckPointCount();
  void CheckIncrement();

  ToolWindow& window_;
  QCheckBox* usesInterval_ = nullptr;
  QLineEdit* start_ = nullptr;
  QLineEdit* end_ = nullptr;
  QRadioButton* byPoints_ = nullptr;
  QRadioButton* byIncrement_ = nullptr;
  QComboBox* points_ = nullptr;
  QLineEdit* increment_ = nullptr;
  QCheckBox* usesConstants_ = nullptr;
  QLineEdit* constants_ = nullptr;
  QLabel* captionOfF_ = nullptr;
  QLineEdit* f_ = nullptr;
  QCheckBox* usesG_ = nullptr;
  QLineEdit* g_ = nullptr;
};

// Tells the user of an input that cannot be used.
void RefuseInput(Shell& shell, ErrorCode fault);

}  // namespace velquo::evaluator

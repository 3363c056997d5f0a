#pragma once

#include <optional>

#include "calculator/ui/plug_in.h"
#include "matrices/ui/system_panel.h"

namespace velquo::matrices {

// The key "S.Ec". It brings the systems panel forward, or, as the preferences choose, leads the user through a system
// with input boxes: all its values in one run (fast), or one value at each press, preset with the display (normal).
class GuidedEntry {
 public:
  GuidedEntry(calculator::Socket& calculator, SystemPanel& panel);

  void Press();

 private:
  QString Text(Phrase phrase) const { return calculator_.Window.Text(phrase); }
  void Start();
  void RunFast();
  void TakeNext();
  // Nothing when the user cancels.
  std::optional<QString> Ask(const QString& text, const QString& preset);
  std::optional<QString> AskValue(int equation, int column, const QString& preset);
  // False when the answer is no number: the error is shown and the entry stays where it was.
  bool TakeAnswer(int equation, int column, QString answer);
  void SolveEntered();
  void Reset();

  calculator::Socket& calculator_;
  SystemPanel& panel_;
};

}  // namespace velquo::matrices

#pragma once

#include <QLineEdit>

#include "banking/core/operation.h"
#include "shell/ui/tool_window.h"

namespace velquo::banking {

// The three results under their captions.
class ResultsRow {
 public:
  explicit ResultsRow(ToolWindow& window);

  BankResults Results() const;
  void Show(const BankResults& results);
  void SetType(BankOperationType type);
  // Hands the results, with their captions, to the calculator's memories R1 to R3.
  void CopyToMemories() const;

 private:
  struct Result {
    Label* Caption;
    QLineEdit* Box;
    QFont Font;  // At which a figure is shown when it fits.
  };

  Result AddResult(int position, const QString& labelName, const QString& boxName, Phrase caption);

  ToolWindow& window_;
  Result payment_;
  Result total_;
  Result interest_;
};

}  // namespace velquo::banking

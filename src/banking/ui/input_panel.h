#pragma once

#include <QLineEdit>
#include <QRadioButton>

#include "banking/core/operation.h"
#include "shell/ui/tool_window.h"

namespace velquo::banking {

// One of the five figures of an operation.
using InputField = QString BankOperation::*;

// The input fields with their store buttons, and the unit of the term.
class InputPanel {
 public:
  // `store` is asked to fill a field when the user presses its button, its key or the field itself.
  InputPanel(ToolWindow& window, std::function<void(InputField)> store);

  const BankOperation& Operation() const { return operation_; }
  void Show(const BankOperation& operation);
  void Set(InputField field, const QString& text);

  // True when the key is that of a store button.
  bool TakeKey(const QKeyEvent& key);

 private:
  struct Row {
    InputField Field;
    Qt::Key Key;
    Button* Store;
    QLineEdit* Box;
  };

  void AddTermUnits();
  QRadioButton* AddTermUnit(const QString& name, const QString& labelName, Phrase caption, int left,
                            const QColor& background);

  ToolWindow& window_;
  BankOperation operation_;
  std::vector<Row> rows_;
  QRadioButton* years_ = nullptr;
  QRadioButton* months_ = nullptr;
};

}  // namespace velquo::banking

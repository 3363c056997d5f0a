/*
 * Ties four panels, the input rows, the keypad with its display, the results and the table, into
 * one tool window that carries out whole operations on them. Beside the panels it keeps the number
 * format of the results and pointers to menu entries.
 */
#pragma once

#include "banking/ui/input_panel.h"
#include "banking/ui/keypad.h"
#include "banking/ui/results_row.h"
#include "banking/ui/table_panel.h"

namespace velquo::banking {

// Deposits, savings plans and loans.
class BankingWindow : public ToolWindow {
 public:
  explicit BankingWindow(Shell& shell);

 private:
  enum class Printout { Results, ResultsAndTable };

  void OnActivated(FocusChange) override;
  bool OnKeyPreview(QKeyEvent& key) override;

  void AddOperationMenu();
  void AddOtherMenus();
  void AddPictureButtons();
  void AddStatusBar();

  // Shows those inputs, and nothing that was there before.
  void StartOperation(const BankOperation& operation);
  void StartEmptyOperation(BankOperationType type);
  void ClearAll();
  void ClearResults();
  void Store(InputField field);
  void SetDecimals(int decimals);

  void Calculate();
  void CalculateAndShow();
  void RefuseOperation(ErrorCode reason);
  void ShowFailure(const QString& description);
  void RepayEarly();

  void Save();
  void Import();
  void PrintBankingSheet(Printout printout);

  // The panels are constructed in the order of these lines, so a callback that runs during one
  // panel's constructor must not touch a panel declared below it.
  InputPanel inputs_;
  Keypad keypad_;
  ResultsRow results_;
  TablePanel table_;
  ResultNumberFormat format_;
  std::vector<QAction*> typeEntries_;
  std::vector<QAction*> decimalsEntries_;
  QAction* printTableEntry_ = nullptr;
  Label* exchangeRate_ = nullptr;
};

}  // namespace velquo::banking

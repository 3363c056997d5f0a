#pragma once

#include <functional>
#include <vector>

#include <QStringList>

#include "platform/core/locale.h"
#include "units_elements/core/units/unit_table.h"

namespace velquo::units {

// The units chosen from a table, the value to convert, and all that has been converted.
class Converter {
 public:
  // Starts on the table of lengths.
  Converter(const Locale& locale, std::function<QString()> calculatorDisplay);

  // Forgets everything but the history.
  void ChooseTable(const UnitTable& table);
  // Selects the unit, or releases it if it was selected. The second unit converts, and a third starts a new pair.
  void ToggleUnit(int index);
  void SetEntry(const QString& text) { entry_ = text; }
  void ClearValues();
  void ClearHistory() { history_.clear(); }

  // These do nothing until two units are selected.
  // Takes over the calculator's display, unless that is 0, 1 or no number.
  void ShowConversion();
  // False, and nothing is done, when the entry is no number.
  bool ConvertEntry();
  // Swaps the units, and tells whether it converted the entry too.
  bool Invert();
  void ShowExponents();

  const UnitTable& Table() const { return *table_; }
  bool IsSelected(int index) const;
  bool HasPair() const { return selectedUnits_.size() == 2; }
  QString InitialUnit() const { return SelectedCaption(0); }
  QString FinalUnit() const { return SelectedCaption(1); }
  QString FactorText() const { return HasPair() ? factorText_ : QString(); }
  const QString& Entry() const { return entry_; }
  const QString& Result() const { return result_; }
  const QStringList& ConversionHistory() const { return history_; }

  // How many final units make one initial unit. It needs a pair.
  double ConversionFactor() const;
  // The label of a memory that holds the factor.
  QString FactorDescription() const;

 private:
  enum class Notation { General, Exponent };

  QString NumberText(double value, Notation notation) const;
  // False when the entry is no number, which leaves no result, or when the result is too large or too small for a
  // double's full digits.
  bool Calculate(Notation notation);
  QString SelectedCaption(std::size_t position) const;
  QString Equation(const QString& initialAmount, const QString& finalAmount) const;
  void LogFactor() { history_ << Equation("1", factorText_); }
  void LogValue() { history_ << Equation(entry_, result_); }
  void EndLogGroup() { history_ << " "; }

  Locale locale_;
  std::function<QString()> calculatorDisplay_;
  const UnitTable* table_;
  std::vector<int> selectedUnits_;  // The initial unit, then the final one.
  QString factorText_;
  QString entry_;
  QString result_;
  QStringList history_;
};

}  // namespace velquo::units

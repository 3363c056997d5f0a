/*
 * Keeps the chosen pair of units, converts the entry between them and logs the outcome. Selecting
 * a second unit starts a conversion at once; the other conversions work on the pair already there.
 * All of them go through `Calculate`, which refreshes the factor and result texts that the log
 * lines then copy, so it has to run before any logging.
 */
#include "units_elements/core/units/converter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/exponent_text.h"
#include "texts/common.h"
#include "texts/units.h"
#include "units_elements/core/units/tables/tables.h"

namespace velquo::units {
namespace {

constexpr double kSmallestNormal = std::numeric_limits<double>::min();

}  // namespace

// Only the table's address is kept, so a table must outlive its use here.
Converter::Converter(const Locale& locale, std::function<QString()> calculatorDisplay)
    : locale_(locale), calculatorDisplay_(std::move(calculatorDisplay)), table_(&kLength) {}

void Converter::ChooseTable(const UnitTable& table) {
  table_ = &table;
  selectedUnits_.clear();
  ClearValues();
}

void Converter::ToggleUnit(int index) {
  if (index >= std::ssize(table_->Units)) return;
  // Releasing the initial unit is the first half of an inversion, so it alone keeps the values.
  if (HasPair() && index != selectedUnits_.front()) ClearValues();
  // With units 3 and 5 chosen, toggling 3 leaves 5 as the initial unit. Toggling 3 again makes the
  // pair 5, 3, with the entry still in place.
  if (std::erase(selectedUnits_, index) > 0) return;
  if (HasPair()) selectedUnits_.clear();
  selectedUnits_.push_back(index);
  ShowConversion();
}

void Converter::ClearValues() {
  entry_.clear();
  result_.clear();
}

void Converter::ShowConversion() {
  if (!HasPair()) return;
  const QString display = calculatorDisplay_();
  // A display that is no number becomes 0 and is ignored like a real 0; the entry then stays as it
  // was.
  const double displayed = locale_.Numbers.Parse(display).value_or(0);
  const bool takesDisplay = displayed != 0 && displayed != 1;
  if (takesDisplay) entry_ = display;
  const bool hasResult = Calculate(Notation::General);
  LogFactor();
  if (takesDisplay && hasResult) LogValue();
  EndLogGroup();
}

bool Converter::ConvertEntry() {
  if (!HasPair() || !locale_.Numbers.Parse(entry_)) return false;
  if (Calculate(Notation::General)) LogValue();
  LogFactor();
  EndLogGroup();
  return true;
}

bool Converter::Invert() {
  // With fewer than two units the reversal has no effect and both calls below return early.
  std::ranges::reverse(selectedUnits_);
  ShowConversion();
  return ConvertEntry();
}

void Converter::ShowExponents() {
  if (!HasPair()) return;
  const bool hasResult = Calculate(Notation::Exponent);
  // This has to follow `Calculate`, which rewrites the factor text, and precede the logging. An
  // empty entry is no error and shows the factor alone.
  if (!hasResult && !entry_.isEmpty()) factorText_ = locale_.Text(Txt::ErrorWord);
  LogFactor();
  if (hasResult) LogValue();
  EndLogGroup();
}

bool Converter::IsSelected(int index) const { return std::ranges::count(selectedUnits_, index) > 0; }

// Both factors are in the table's base unit, so kilometres to metres is 1000 / 1. Without a pair,
// `at` throws.
double Converter::ConversionFactor() const {
  return table_->Units[selectedUnits_.at(0)].Factor / table_->Units[selectedUnits_.at(1)].Factor;
}

QString Converter::FactorDescription() const {
  const QStringList words = {locale_.Text(Txt::UnitsFactorFrom), InitialUnit(), locale_.Text(Txt::UnitsFactorTo),
                             FinalUnit()};
  // The settings file's code page has no superscript minus.
  return words.join(' ').replace(u'⁻', u'-');
}

QString Converter::NumberText(double value, Notation notation) const {
  return notation == Notation::Exponent ? ExponentText(value, locale_.Numbers) : locale_.Numbers.Text(value);
}

bool Converter::Calculate(Notation notation) {
  factorText_ = NumberText(ConversionFactor(), notation);
  result_.clear();
  const std::optional<double> amount = locale_.Numbers.Parse(entry_);
  if (!amount) return false;
  // A zero amount is exempt from the lower limit, as its result is rightly zero.
  const double converted = *amount * ConversionFactor();
  // Below the normal range a double keeps fewer digits than are shown, down to none at all.
  const bool fits = std::isfinite(converted) && (*amount == 0 || std::abs(converted) >= kSmallestNormal);
  result_ = fits ? NumberText(converted, notation) : locale_.Text(Txt::ErrorWord);
  return fits;
}

QString Converter::SelectedCaption(std::size_t position) const {
  return position < selectedUnits_.size() ? table_->Units[selectedUnits_[position]].Caption.toString() : QString();
}

QString Converter::Equation(const QString& initialAmount, const QString& finalAmount) const {
  return initialAmount + ' ' + InitialUnit() + " = " + finalAmount + ' ' + FinalUnit();
}

}  // namespace velquo::units

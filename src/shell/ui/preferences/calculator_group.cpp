/*
 * Builds the calculator part of the preferences form: two currency names, the exchange rate
 * between them, the way equations are solved and the large display. The boxes read from and write
 * to form.Working through the pairs of functions handed to AddBox. The captions around the rate
 * follow the two name boxes as they are typed in.
 */
#include "platform/ui/events.h"
#include "shell/ui/preferences/form.h"
#include "texts/common.h"
#include "texts/shell.h"

namespace velquo::preferences {
namespace {

QLineEdit* AddCurrencyName(Form& form, const QString& name, int left, Phrase tip, QString Settings::*setting) {
  QLineEdit* box = form.AddBox(
      name, {left, 24, 58, 22}, tip, [&form, setting] { return form.Working.*setting; },
      [&form, setting](const QString& text) { form.Working.*setting = text.toLower(); });
  box->setMaxLength(5);
  return box;
}

void AddExchangeRate(Form& form) {
  const NumberFormat numbers = form.Owner.Numbers();
  QLineEdit* box = form.AddBox(
      "valor", {86, 54, 136, 22}, Txt::PrefRateTip,
      [&form, numbers] { return numbers.Text(form.Working.ExchangeRate); },
      [&form, numbers](QString text) {
        // Reads a group separator as a decimal one: where the comma is decimal and the point
        // groups, 1.5 becomes 1,5. Text that does not parse leaves the rate unchanged.
        text.replace(numbers.GroupSeparator(), numbers.DecimalSeparator());
        form.Working.ExchangeRate = numbers.Parse(text).value_or(form.Working.ExchangeRate);
      });
  box->setAlignment(Qt::AlignRight);
  FilterTypedKeys(box, [box, numbers](QChar key) {
    const QChar kept = FilterNumericKey(key, FieldClass::Unsigned, numbers);
    // A second decimal separator is refused, unless the one already there is selected and so about
    // to be replaced.
    const bool isSecondSeparator =
        kept == numbers.DecimalSeparator() && box->text().contains(kept) && !box->selectedText().contains(kept);
    return isSecondSeparator ? QChar() : kept;
  });
}

void AddCurrencies(Form& form) {
  form.AddCaption(2, {10, 26, 72}, Txt::PrefCurrency1);
  QLineEdit* first = AddCurrencyName(form, "Text1", 86, Txt::PrefCurrency1Tip, &Settings::CurrencyName1);
  form.AddCaption(3, {156, 26, 72}, Txt::PrefCurrency2);
  QLineEdit* second = AddCurrencyName(form, "Text2", 230, Txt::PrefCurrency2Tip, &Settings::CurrencyName2);

  Label* before = form.AddCaption(0, {10, 56, 72}, {});
  AddExchangeRate(form);
  Label* after = form.AddCaption(1, {230, 56, 58}, {});
  const auto showNames = [=] {
    before->setText("1 " + first->text().toLower() + " =");
    after->setText(second->text().toLower());
  };
  for (QLineEdit* box : {first, second}) Connect(box, &QLineEdit::textChanged, box, showNames);
  // The captions start out empty and textChanged reports later edits alone, so they are filled
  // once here.
  showNames();
}

void AddEquationMode(Form& form) {
  form.AddCaption(7, {300, 18, 260}, Txt::PrefEquationSolving);
  auto* list =
      form.AddList("List3", {300, 38, 116, 38}, {form.Text(Txt::PrefAssistedMode), form.Text(Txt::PrefAdvancedMode)},
                   &Settings::EquationSolveMode, 0, Txt::PrefChooseValueTip);
  Connect(list, &QListWidget::itemSelectionChanged, list, [&form] {
    // The test reads form.Working, so it relies on AddList having stored the new mode before this
    // handler runs.
    if (form.Working.EquationSolveMode == 0) form.Services().Links.ResetCalculatorPanelMarks();
  });
}

}  // namespace

void AddCalculatorGroup(Form& form) {
  form.BeginGroup(4, Txt::Calculator, 210, 84);
  AddCurrencies(form);
  AddEquationMode(form);
  form.AddCheck("Check7", 29, {426, 56, 138}, Txt::PrefLargeDisplay, &Settings::LargeDisplayEnabled);
}

}  // namespace velquo::preferences

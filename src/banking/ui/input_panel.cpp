/*
 * Builds five rows, each a button beside a locked box, and two radio buttons for the unit of the
 * term. The figures live in `operation_`, and the boxes are redrawn from it. A button, its
 * function key and a click on its box all end in the same button click, which hands the field to
 * the `store` callback. New figures come in through Set, which changes one field and leaves the
 * redrawing to Show.
 */
#include "banking/ui/input_panel.h"

#include "banking/ui/look.h"
#include "platform/ui/events.h"
#include "texts/banking.h"

namespace velquo::banking {
namespace {

constexpr int kRowHeight = 372;
constexpr int kButtonWidth = 1620;
constexpr int kBoxLeft = 1830;
constexpr int kBoxWidth = 1770;
constexpr int kUnitsTop = 1428;
constexpr int kUnitsHeight = 264;
constexpr QColor kRed{255, 0, 0};

struct RowDesign {
  InputField Field;
  const char* ButtonName;
  const char* BoxName;
  Qt::Key Key;
  int Top;
  QString Caption;
};

bool IsOnlyForPlans(InputField field) {
  return field == &BankOperation::Contribution || field == &BankOperation::Increase;
}

}  // namespace

InputPanel::InputPanel(ToolWindow& window, std::function<void(InputField)> store) : window_(window) {
  const RowDesign designs[] = {
      {&BankOperation::Capital, "Command4", "capital", Qt::Key_F1, 156, window.Text(Txt::BankCapital)},
      {&BankOperation::Interest, "Command5", "interes", Qt::Key_F2, 588, InterestCaption(window.UserLocale())},
      {&BankOperation::Term, "Command6", "tiempo", Qt::Key_F3, 1020, window.Text(Txt::BankTerm)},
      {&BankOperation::Contribution, "Command2", "aportemes", Qt::Key_F4, 1704, window.Text(Txt::BankContribution)},
      {&BankOperation::Increase, "Command1", "incremes", Qt::Key_F5, 2136, window.Text(Txt::BankIncrease)},
  };
  for (const RowDesign& design : designs) {
    auto* button = Add<Button>(window.Client(), design.ButtonName, {kLeftEdge, design.Top, kButtonWidth, kRowHeight},
                               design.Caption, kCommandColours);
    button->setToolTip('{' + QKeySequence(design.Key).toString() + '}');
    // Otherwise Enter after a click would store the emptied display over the figure.
    button->setFocusPolicy(Qt::TabFocus);
    // Both captures are copies, since `designs` and the constructor's `store` are gone by the time
    // the user clicks.
    OnClick(button, [store, field = design.Field] { store(field); });

    QLineEdit* box = AddLockedBox(window.Client(), design.BoxName, {kBoxLeft, design.Top, kBoxWidth, kRowHeight}, 9,
                                  kRed, Theme::kPaper);
    box->setAccessibleName(design.Caption);
    box->setCursor(Qt::PointingHandCursor);
    // Going through the button means that a click on the box does nothing while the row is
    // disabled.
    MakeClickable(box, [button] { button->click(); });
    // Replaces the click focus that AddLockedBox gives, so a click on the box leaves the keyboard
    // where it was.
    box->setFocusPolicy(Qt::NoFocus);

    rows_.push_back({design.Field, design.Key, button, box});
    // The units fill the gap under the term row: that row ends at 1020 + 372 = 1392, they reach
    // from 1428 to 1692, and the next row starts at 1704.
    if (design.Field == &BankOperation::Term) AddTermUnits();
  }
}

void InputPanel::Show(const BankOperation& operation) {
  operation_ = operation;
  for (const Row& row : rows_) {
    // A row that the type does not use is disabled, yet its text is still written, so the figure
    // remains in the operation.
    const bool isUsed = operation.Type == BankOperationType::SavingsPlan || !IsOnlyForPlans(row.Field);
    row.Store->setEnabled(isUsed);
    row.Box->setEnabled(isUsed);
    row.Box->setText(operation.*row.Field);
  }
  (operation.TermInMonths ? months_ : years_)->setChecked(true);
}

void InputPanel::Set(InputField field, const QString& text) {
  // Changing a copy lets Show take the new operation as a whole; the other fields and the unit of
  // the term stay as they were.
  BankOperation changed = operation_;
  changed.*field = text;
  Show(changed);
}

// The key of a disabled row is still reported as taken, although the click then has no effect: F4
// outside a savings plan does nothing here, and the caller gets true.
bool InputPanel::TakeKey(const QKeyEvent& key) {
  const auto row = std::ranges::find(rows_, key.key(), &Row::Key);
  if (row != rows_.end()) row->Store->click();
  return row != rows_.end();
}

void InputPanel::AddTermUnits() {
  years_ = AddTermUnit("Option1", "Label5", Txt::BankYears, 180, {205, 155, 55});
  months_ = AddTermUnit("Option2", "Label6", Txt::BankMonths, 1092, {220, 170, 70});
  // One connection is enough, because the two options exclude each other: choosing years switches
  // months off, which stores false. The captured `this` requires the panel to stay at its address.
  Connect(months_, &QRadioButton::toggled, months_, [this](bool isOn) { operation_.TermInMonths = isOn; });
}

QRadioButton* InputPanel::AddTermUnit(const QString& name, const QString& labelName, Phrase caption, int left,
                                      const QColor& background) {
  constexpr int kOptionWidth = 228;
  constexpr int kLabelWidth = 660;
  auto* option = Add<QRadioButton>(window_.Client(), name, {left, kUnitsTop, kOptionWidth, kUnitsHeight});
  option->setAccessibleName(window_.Text(caption));
  QPalette colours = option->palette();
  colours.setColor(QPalette::Window, background);
  option->setPalette(colours);

  auto* label = Add<Label>(window_.Client(), labelName, {left + kOptionWidth, kUnitsTop, kLabelWidth, kUnitsHeight},
                           window_.Text(caption));
  MakeClickable(label, [option] { option->click(); });
  label->setFocusPolicy(Qt::NoFocus);
  return option;
}

}  // namespace velquo::banking

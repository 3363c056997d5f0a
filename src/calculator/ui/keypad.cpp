/*
 * Keeps one action per key and runs it through a wrapper that moves the focus, lets the help mode
 * step in first and hands the action to the engine. AddKeys must run before a pad's keys are
 * bound, since it creates the buttons and resets their actions.
 */
#include "calculator/ui/keypad.h"

namespace velquo::calculator {

void Keypad::Bind(Key key, std::function<void()> action) {
  actions_[static_cast<int>(key)] = AsKey(RowOf(key).HelpTopic, std::move(action));
  ++bindings_[static_cast<int>(key)];
}

void Keypad::BindUnary(Key key, std::function<double(double)> function) {
  // The face is read now, so the button must exist, and a later change of its text leaves the
  // logged name as it was.
  BindUnary(key, Face(key), std::move(function));
}

void Keypad::BindUnary(Key key, const QString& name, std::function<double(double)> function) {
  Bind(key, [this, name, function = std::move(function)] {
    // If the function throws, ShowValue is not called.
    engine_.Calculate(name, [&] { engine_.ShowValue(function(engine_.DisplayValue())); });
  });
}

void Keypad::BindRightClick(Key key, std::function<void()> action) {
  OnMousePress(&ButtonOf(key), [this, action = std::move(action)](const QMouseEvent& mouse) {
    if (mouse.button() == Qt::RightButton) Later(&window_, action);
  });
}

std::function<void()> Keypad::AsKey(int helpTopic, std::function<void()> action) {
  return [this, helpTopic, action = std::move(action)] {
    // First, so that an action can hand the focus on.
    FocusTotalKey();
    if (!window_.Services().Help.Explains(helpTopic)) engine_.Attempt(action);
  };
}

void Keypad::AddKeys(Pad pad, QWidget* parent) {
  const Language language = window_.UserLocale().TextLanguage;
  for (const KeyRow& row : KeyTable()) {
    if (row.Place.On != pad) continue;
    auto* button = Add<Button>(parent, row.Name, row.Place.Area, row.Face.In(language), ColoursOf(row.Group));
    button->setToolTip(TipOf(row, language));
    const bool isOperator = row.Group == KeyGroup::Operator || row.Group == KeyGroup::Total;
    button->setFont(isOperator ? BoldScreenFont(row.Place.Points) : ScreenFont(row.Place.Points));
    // Press looks the action up at each click, so a later Bind takes effect without reconnecting
    // the button.
    OnClick(button, [this, key = row.Id] { Press(key); });
    buttons_[static_cast<int>(row.Id)] = button;
    // The empty action still goes through AsKey, so an unbound key moves the focus and can show
    // its help, while its binding count stays 0.
    actions_[static_cast<int>(row.Id)] = AsKey(row.HelpTopic, [] {});
  }
}

}  // namespace velquo::calculator

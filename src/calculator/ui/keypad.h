#pragma once

#include <array>
#include <functional>

#include "calculator/core/engine.h"
#include "calculator/ui/key_table.h"
#include "shell/ui/tool_window.h"

namespace velquo::calculator {

// The keys, and what each one does. Whatever is bound to a key runs only outside the what's-this mode, by mouse or by
// keyboard alike, and afterwards "=" has the focus.
class Keypad {
 public:
  Keypad(ToolWindow& window, Engine& engine) : window_(window), engine_(engine) {}

  // `action` runs inside `Engine::Attempt`, so it may throw MathWarning or MathError.
  void Bind(Key key, std::function<void()> action);
  // A whole calculating key: the function's value for the display replaces the display. It is logged under the key's
  // face, or under `name`.
  //
  //   keys.BindUnary(Key::SquareRoot, "sqr", [](double x) {
  //     if (x < 0) throw MathWarning{ErrorCode::NegativeNumber};
  //     return std::sqrt(x);
  //   });
  void BindUnary(Key key, std::function<double(double)> function);
  void BindUnary(Key key, const QString& name, std::function<double(double)> function);
  // Acts in the what's-this mode too.
  void BindRightClick(Key key, std::function<void()> action);
  // `action`, made to behave like a key with that help topic: for the buttons and menus of a panel.
  std::function<void()> AsKey(int helpTopic, std::function<void()> action);

  // As a click does, even on a key that the layout hides.
  void Press(Key key) const { actions_[static_cast<int>(key)](); }
  void FocusTotalKey() const { ButtonOf(Key::Total).setFocus(); }

  Button& ButtonOf(Key key) const { return *buttons_[static_cast<int>(key)]; }
  QString Face(Key key) const { return ButtonOf(key).text(); }
  QString Tip(Key key) const { return ButtonOf(key).toolTip(); }

  // Makes the keys of that pad. Until something is bound to it, a key only shows its help.
  void AddKeys(Pad pad, QWidget* parent);
  // How many times something was bound to the key: once, for every key that does something.
  int BindingsOf(Key key) const { return bindings_[static_cast<int>(key)]; }

 private:
  ToolWindow& window_;
  Engine& engine_;
  std::array<Button*, kKeyCount> buttons_{};
  std::array<std::function<void()>, kKeyCount> actions_;
  std::array<int, kKeyCount> bindings_{};
};

}  // namespace velquo::calculator

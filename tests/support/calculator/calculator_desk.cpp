/*
 * Registers the calculator with the given plug-ins in the desk's shell, opens it, and feeds it
 * input by two routes: Keys clicks and types in the window, while Enter goes straight to the
 * engine behind it.
 */
#include "support/calculator/calculator_desk.h"

#include "calculator/ui/calculator_window.h"

namespace velquo {

CalculatorDesk::CalculatorDesk(std::vector<calculator::PlugInFactory> plugIns, Language language, char decimalSeparator)
    : Desk(language, decimalSeparator) {
  RegisterCalculator(Shell, std::move(plugIns));
  Open(Tool::Calculator);
}

void CalculatorDesk::Keys(const std::vector<Input>& inputs) {
  for (const Input& input : inputs) {
    if (const auto* key = std::get_if<calculator::Key>(&input)) {
      Window().Click(calculator::RowOf(*key).Name);
    } else {
      Window().Type(std::get<const char*>(input));
    }
  }
}

void CalculatorDesk::Enter(const QString& text) {
  calculator::Engine& engine = Parts().Engine;
  // Without this, a number still being entered would get the new text appended to its digits.
  engine.EndNumberEntry();
  for (const QChar character : text) {
    // Once an entry is under way, the remaining characters are appended to the display as they
    // are, without passing through EnterDigit.
    engine.IsEnteringNumber() ? engine.SetDisplay(engine.Display() + character) : engine.EnterDigit(character);
  }
}

QStringList CalculatorDesk::History() {
  QStringList lines = Window().Rows("Combo1");
  for (QString& line : lines) line = line.trimmed();
  return lines;
}

calculator::Socket& CalculatorDesk::Parts() {
  return Shell.Tools.Load<calculator::CalculatorWindow>(Tool::Calculator).Parts();
}

}  // namespace velquo

#pragma once

#include <variant>

#include "calculator/ui/plug_in.h"
#include "support/desk/desk.h"

namespace velquo {

// A desk with the calculator open on it.
//
//   CalculatorDesk desk({ScientificPlugIn()});
//   desk.Keys({"2.25", Key::SquareRoot});
//   EXPECT_EQ(desk.Display(), "1.5");
class CalculatorDesk : public Desk {
 public:
  // A key to click, or characters to type: "2+3\r".
  using Input = std::variant<calculator::Key, const char*>;

  explicit CalculatorDesk(std::vector<calculator::PlugInFactory> plugIns = {}, Language language = Language::Spanish,
                          char decimalSeparator = '.');

  void Keys(const std::vector<Input>& inputs);
  // Puts any text into the display, as if it had been typed.
  void Enter(const QString& text);

  QString Display() { return Window().Text("numero"); }
  QString Result() { return Window().Text("result"); }
  QString Function() { return Window().Text("func"); }
  // Without the blanks before the names of operations.
  QStringList History();

  WindowDriver Window() { return Drive(Tool::Calculator); }
  calculator::Socket& Parts();
};

}  // namespace velquo

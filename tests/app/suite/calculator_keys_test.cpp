#include <gtest/gtest.h>

#include "app/suite/whole_suite.h"
#include "calculator/ui/calculator_window.h"

namespace velquo {
namespace {

using calculator::Key;

// With every tool wired in, each key does one thing: a key that nothing binds would only show its help, and one bound
// twice would do what the last binding says. The two reserved keys stay unbound and disabled. No other control of the
// window has a key's control name.
TEST(CalculatorKeys, EveryKeyButTheReservedOnesIsBoundOnce) {
  WholeSuite suite;
  const QWidget& window = suite.Open(Tool::Calculator).Window();
  const calculator::Keypad& keys = suite.Shell.Tools.Load<calculator::CalculatorWindow>(Tool::Calculator).Parts().Keys;
  for (const calculator::KeyRow& row : calculator::KeyTable()) {
    const bool isReserved = row.Id == Key::Reserved1 || row.Id == Key::Reserved2;
    EXPECT_EQ(keys.BindingsOf(row.Id), isReserved ? 0 : 1) << row.Name;
    EXPECT_EQ(window.findChildren<QObject*>(row.Name).size(), 1) << row.Name;
    if (isReserved) {
      EXPECT_FALSE(keys.ButtonOf(row.Id).isEnabled()) << row.Name;
    }
  }
}

}  // namespace
}  // namespace velquo

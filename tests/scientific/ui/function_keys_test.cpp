#include <gmock/gmock.h>

#include "scientific/ui/scientific_plug_in.h"
#include "support/calculator/calculator_desk.h"

namespace velquo::scientific {
namespace {

using calculator::Key;

TEST(FunctionKeys, Placeholder) {
  RandomNumbers random(1);
  CalculatorDesk desk({calculator::FactoryOf<ScientificPlugIn>(random)});
  desk.Keys({"9", Key::SquareRoot});
  EXPECT_EQ(desk.Display(), "3");
}

}  // namespace
}  // namespace velquo::scientific

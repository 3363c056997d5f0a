#include <gmock/gmock.h>

#include "calculator/ui/key_table.h"
#include "support/desk/desk.h"

namespace velquo {
namespace {

// Every key of the keypad, whichever tool binds it, opens a page in context-help mode.
TEST(HelpTopics, EveryKeyOfTheKeypadHasItsPage) {
  const Desk desk;
  for (const calculator::KeyRow& key : calculator::KeyTable()) {
    EXPECT_TRUE(desk.ManualHasTopic(key.HelpTopic)) << key.Name << ": topic " << key.HelpTopic;
  }
}

}  // namespace
}  // namespace velquo

#include <gmock/gmock.h>

#include "app/suite/careless_user.h"
#include "support/sheets/plain_text.h"

namespace velquo {
namespace {

int Setting(const char* variable, int usual) {
  return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : usual;
}

// The build that users run is quick enough for a long hunt in every run of the tests, with several users for each
// tool; the others take one short walk.
#ifdef NDEBUG
constexpr int kUsualActions = 1500;
constexpr int kUsers = 4;
#else
constexpr int kUsualActions = 400;
constexpr int kUsers = 1;
#endif

struct Walk {
  Tool Favourite;
  int User;
  int FirstSeed = 1;
};

// Walks that once found a fault, kept so that it cannot come back unseen: seed 709 of the lottery showed a listed bet
// on the board while favourites were being marked, so that clearing the board left a bet of no numbers to be counted.
const Walk kWalksThatFoundFaults[] = {{Tool::Lottery, 0, 709}};

std::vector<Walk> EveryWalk() {
  std::vector<Walk> walks;
  for (const Tool tool : kOpenableTools) {
    for (int user = 0; user < kUsers; ++user) walks.push_back({tool, user});
  }
#ifdef NDEBUG
  walks.insert(walks.end(), std::begin(kWalksThatFoundFaults), std::end(kWalksThatFoundFaults));
#endif
  return walks;
}

class RandomUse : public testing::TestWithParam<Walk> {};

// For a longer hunt set VELQUO_SEED and VELQUO_ACTIONS, in the sanitizers' build too.
TEST_P(RandomUse, BreaksNothing) {
  const Walk walk = GetParam();
  const int seed =
      Setting("VELQUO_SEED", walk.FirstSeed) + 1000 * static_cast<int>(walk.Favourite) + 100'000 * walk.User;
  WholeSuite suite(kLanguages[seed % 4], seed % 3 == 0 ? ',' : '.');
  if (!suite.Shell.Tools.IsRegistered(walk.Favourite)) GTEST_SKIP();
  CarelessUser user(suite, walk.Favourite, seed);

  // The program's guard keeps a failed calculation from ending the program, but a handler that fails where its
  // window did not expect it is a fault all the same.
  QStringList failedHandlers;
  suite.Shell.Windows.GuardHandler = [&, guard = suite.Shell.Windows.GuardHandler](const auto& handler) {
    bool isFinished = false;
    guard([&] {
      handler();
      isFinished = true;
    });
    if (!isFinished) failedHandlers << user.RecentActions();
  };

  for (int action = Setting("VELQUO_ACTIONS", kUsualActions); action > 0; --action) {
    ASSERT_NO_THROW(user.Act()) << user.RecentActions().toStdString();
    ASSERT_TRUE(failedHandlers.isEmpty()) << "A handler failed after these actions:\n"
                                          << failedHandlers.first().toStdString();
    ASSERT_THAT(MeaninglessNumbersShown(), testing::IsEmpty()) << user.RecentActions().toStdString();
    for (const Sheet& sheet : std::exchange(suite.Printer.Printed, {})) PlainText(sheet);
  }

  Settings stored;
  ASSERT_TRUE(suite.Shell.SettingsFile.SaveSettingsFile(suite.Shell.Settings));
  EXPECT_TRUE(suite.Shell.SettingsFile.LoadSettingsFile(stored));
}

INSTANTIATE_TEST_SUITE_P(EveryTool, RandomUse, testing::ValuesIn(EveryWalk()), [](const auto& test) {
  const Walk& walk = test.param;
  return "Tool" + std::to_string(static_cast<int>(walk.Favourite)) + "User" + std::to_string(walk.User) +
         (walk.FirstSeed == 1 ? "" : "Seed" + std::to_string(walk.FirstSeed));
});

}  // namespace
}  // namespace velquo

#include <gmock/gmock.h>

#include "app/suite/careless_user.h"
#include "support/sheets/plain_text.h"

namespace velquo {
namespace {

int Setting(const char* variable, int usual) {
  return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : usual;
}

class RandomUse : public testing::TestWithParam<Tool> {};

// For a longer hunt set VELQUO_SEED and VELQUO_ACTIONS, in the sanitizers' build.
TEST_P(RandomUse, BreaksNothing) {
  const int seed = Setting("VELQUO_SEED", 1) + 1000 * static_cast<int>(GetParam());
  WholeSuite suite(kLanguages[seed % 4], seed % 3 == 0 ? ',' : '.');
  if (!suite.Shell.Tools.IsRegistered(GetParam())) GTEST_SKIP();
  CarelessUser user(suite, GetParam(), seed);
  for (int action = Setting("VELQUO_ACTIONS", 400); action > 0; --action) {
    ASSERT_NO_THROW(user.Act()) << user.RecentActions().toStdString();
    ASSERT_THAT(MeaninglessNumbersShown(), testing::IsEmpty()) << user.RecentActions().toStdString();
    for (const Sheet& sheet : std::exchange(suite.Printer.Printed, {})) PlainText(sheet);
  }

  Settings stored;
  ASSERT_TRUE(suite.Shell.SettingsFile.SaveSettingsFile(suite.Shell.Settings));
  EXPECT_TRUE(suite.Shell.SettingsFile.LoadSettingsFile(stored));
}

INSTANTIATE_TEST_SUITE_P(EveryTool, RandomUse, testing::ValuesIn(kOpenableTools),
                         [](const auto& test) { return "Tool" + std::to_string(static_cast<int>(test.param)); });

}  // namespace
}  // namespace velquo

/*
 * Checks small help books held in memory as a map from path to content. FindHelpFaults returns a
 * list of fault texts, empty for a sound book, and each faulty case changes or adds one file of
 * kSoundBook. ReadNamedTopics takes topic constants from C++ source, which FindHelpFaults can then
 * look up in the book.
 */
#include "platform/help_file/help_check.h"

#include <gmock/gmock.h>

namespace velquo {
namespace {

// Both languages have the same pages and topics. The brackets in the code span and the fenced
// block must not count as links, or e and g would be reported as broken.
const HelpFiles kSoundBook = {
    {"en/tool/index.md",
     "# Tool {#1}\n[a](topic:2) [b](keys.md) ![c](../../pictures/p.svg) `[d](e)`\n```\n[f](g)\n```"},
    {"es/tool/index.md", "# Herramienta {#1}"},
    {"en/tool/keys.md", "# Keys\n## Digits {#2 3}"},
    {"es/tool/keys.md", "# Teclas\n## Cifras {#2 3}"},
    {"pictures/p.svg", "<svg/>"},
};

TEST(HelpCheck, AcceptsASoundBook) { EXPECT_THAT(FindHelpFaults(kSoundBook), testing::IsEmpty()); }

TEST(HelpCheck, NamesThePageAndItsFault) {
  // The page en/tool/keys.md exists, yet a Spanish page may not link to it.
  const struct {
    const char* Path;
    const char* Markdown;
    const char* Fault;
  } kCases[] = {
      {"es/tool/keys.md", "# T {#1 2 3}", "es/tool/keys.md: topic 1 is already in es/tool/index.md"},
      {"es/tool/keys.md", "# T {#2}", "en/tool/keys.md: topic 3 is missing in es/tool/keys.md"},
      {"es/tool/keys.md", "# T {#2, 3}", "es/tool/keys.md: misplaced or malformed"},
      {"es/tool/keys.md", "## T {#2 3}", "es/tool/keys.md: the first line must be the title"},
      {"es/tool/index.md", "# T {#1}\n[a](topic:4)", "broken link topic:4"},
      {"es/tool/index.md", "# T {#1}\n[a](gone.md)", "broken link gone.md"},
      {"es/tool/index.md", "# T {#1}\n[a](../../en/tool/keys.md)", "broken link ../../en/tool/keys.md"},
      {"es/tool/index.md", "# T {#1}\n[a](https://example.org)", "broken link https://example.org"},
      {"es/tool/new.md", "# T", "es/tool/new.md: en/tool/new.md is missing"},
      {"en/other/page.md", "# T", "its group needs en/other/index.md"},
  };
  for (const auto& [path, markdown, fault] : kCases) {
    HelpFiles files = kSoundBook;
    files[path] = markdown;
    // One change may cause several faults, so the expected one is looked for within the joined
    // text.
    EXPECT_THAT(FindHelpFaults(files).join('\n').toStdString(), testing::HasSubstr(fault));
  }
}

TEST(HelpCheck, EveryTopicThatTheProgramOpensNeedsAPage) {
  QStringList faults;
  // Lines count from 1. kLater is an expression instead of a number and kBare lacks inline, so
  // both are reported and left out of the result.
  const std::vector<NamedTopic> opened = ReadNamedTopics(
      "namespace Topic {\n"
      "inline constexpr int kDigits = 2;  // The keys.\n"
      "  inline constexpr int kGone = 9;\n"
      "inline constexpr int kLater = kDigits + 1;\n"
      "constexpr int kBare = 3;\n"
      "}",
      faults);
  ASSERT_EQ(opened.size(), 2);
  EXPECT_EQ(opened[1].Name, "kGone");
  ASSERT_EQ(faults.size(), 2);
  EXPECT_TRUE(faults[0].startsWith("line 4 ") && faults[1].startsWith("line 5 ")) << faults.join('\n').toStdString();
  EXPECT_EQ(FindHelpFaults(kSoundBook, opened), QStringList{"kGone: topic 9 has no page"});
}

}  // namespace
}  // namespace velquo

/*
 * Checks that a Phrase gives the text of the language asked for, an empty one when it was built
 * without texts, and that WithColon puts a no-break space before the colon in French but not in
 * the other three languages tried.
 */
#include "platform/core/phrase.h"

#include <gtest/gtest.h>

#include "texts/common.h"

namespace velquo {
namespace {

TEST(Phrase, GivesEachLanguageItsOwnColumn) {
  EXPECT_EQ(Txt::Ok.In(Language::Spanish), "Aceptar");
  EXPECT_EQ(Txt::Ok.In(Language::English), "OK");
  EXPECT_EQ(Txt::Ok.In(Language::Catalan), "Acceptar");
  EXPECT_EQ(Phrase().In(Language::French), "");
}

TEST(Phrase, JoinsACaptionToItsColonAsEachLanguageDoes) {
  EXPECT_EQ(WithColon("Semaine", Language::French), "Semaine\u00A0:");
  for (const Language language : {Language::Spanish, Language::English, Language::Catalan}) {
    EXPECT_EQ(WithColon("Week", language), "Week:");
  }
}

}  // namespace
}  // namespace velquo

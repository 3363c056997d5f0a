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

}  // namespace
}  // namespace velquo

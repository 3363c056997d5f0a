/*
 * Checks that the program's fonts are registered with Qt for as long as a ProgramFonts object
 * lives, and that the font of the keys has their symbols.
 */
#include "platform/system/program_fonts.h"

#include <QFontDatabase>
#include <QRawFont>

#include <gmock/gmock.h>

#include "platform/core/typeface.h"
#include "support/program_folder.h"

namespace velquo {
namespace {

QStringList RegisteredFamilies() {
  constexpr int kMoreIdsThanFonts = 10;
  QStringList families;
  // Ids count from 0 and an unknown one gives an empty list, so asking past the last font adds
  // nothing.
  for (int id = 0; id < kMoreIdsThanFonts; ++id) families += QFontDatabase::applicationFontFamilies(id);
  return families;
}

TEST(ProgramFonts, AreRegisteredOnlyWhileTheyLive) {
  {
    const ProgramFonts fonts(BuiltProgramFolder());
    // A folder that does not exist must add no family and do no harm.
    const ProgramFonts missing("/no/such/folder");
    EXPECT_THAT(RegisteredFamilies(), testing::AllOf(testing::SizeIs(3), testing::Contains(FamilyName(Typeface::Lcd))));
  }
  EXPECT_THAT(RegisteredFamilies(), testing::IsEmpty());
}

TEST(ProgramFonts, HaveTheSymbolsOfTheKeys) {
  const QRawFont font(BuiltProgramFolder() + "fonts/Roda.ttf", 12);
  for (const QChar symbol : QString("Σσπₙ₋₁√∛⁻¹←▶◀■"))
    EXPECT_TRUE(font.supportsCharacter(symbol)) << QString(symbol).toStdString();
}

}  // namespace
}  // namespace velquo

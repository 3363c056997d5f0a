/*
 * Builds the content of printed matrix and linear-system sheets by hand, renders it to plain text
 * and checks layout and wording. Matrix cells go in as finished strings, while system solutions go
 * in as doubles that the sheet formats itself. Lines keeps the spacing for checks of alignment,
 * whereas PlainLines serves where the wording and order of lines matter. A last test covers the
 * text of a randomly drawn entry, which uses the same number format.
 */
#include "matrices/core/sheets.h"

#include <gmock/gmock.h>

#include "matrices/core/random_fill.h"
#include "platform/sheet/pages.h"
#include "support/sheets/plain_text.h"
#include "texts/matrices.h"

namespace velquo::matrices {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

const Locale kSpanish{Language::Spanish, NumberFormat(',')};

// Fills row by row, so {"1", "2", "3", "4"} as 2 x 2 gives 1 2 over 3 4. The list must hold at
// least rows * columns strings, because the iterator advances once per cell without looking at the
// end.
TextMatrix Texts(int rows, int columns, std::initializer_list<const char*> cells) {
  TextMatrix texts(rows, columns);
  auto cell = cells.begin();
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) texts(row, column) = *cell++;
  }
  return texts;
}

QStringList Lines(const Sheet& sheet) { return PlainText(sheet).split('\n'); }

TEST(MatricesSheet, AlignsEveryCellInAFieldOfTheLongestCellAndFour) {
  MatricesSheetContent content{.Operation = "A x B"};
  content.Matrices[0] = {.Tag = "A", .IsShown = true, .Cells = Texts(1, 2, {"1", "2"})};
  // B is hidden yet holds the longest cell: "-12,5" has 5 characters, so the field is 5 + 4 = 9,
  // and the "1" and "2" of A each follow 8 spaces. Without B in the measure the fields would be
  // narrower.
  content.Matrices[1] = {.Tag = "B", .IsShown = false, .Cells = Texts(1, 1, {"-12,5"})};
  content.Matrices[2] = {.Tag = "C", .IsShown = true, .Cells = Texts(1, 1, {"3"})};
  const QStringList lines = Lines(MatricesSheet(kSpanish, content));
  EXPECT_THAT(lines, Contains(QString(9, ' ') + "        1        2"));
  EXPECT_THAT(lines, Contains(QString(7, ' ') + "Matriz C:   A x B"));
  EXPECT_THAT(lines.join('\n').toStdString(), Not(HasSubstr("Matriz B")));
  EXPECT_THAT(lines.join('\n').toStdString(), HasSubstr("OPERACIONES CON MATRICES"));
}

TEST(MatricesSheet, EndsWithTheValueAfterADeterminant) {
  MatricesSheetContent content{.Operation = "| A |", .Value = "-2"};
  content.Matrices[0] = {.Tag = "A", .IsShown = true, .Cells = Texts(2, 2, {"1", "2", "3", "4"})};
  // The cells of C stay blank, as a determinant gives a single value; its heading is still
  // expected, without the operation beside it.
  content.Matrices[2] = {.Tag = "C", .IsShown = true, .Cells = TextMatrix(2, 2)};
  const QStringList words = PlainLines(MatricesSheet(kSpanish, content));
  EXPECT_THAT(words, Contains("Matriz C"));
  EXPECT_EQ(words.last(), "| A | = -2");
}

// Wide rows go on in further blocks of columns instead of running off the paper.
TEST(MatricesSheet, PrintsTheColumnsThatDoNotFitInFurtherBlocks) {
  MatricesSheetContent content;
  TextMatrix wide(2, 12);
  for (int column = 0; column < 12; ++column) {
    // Each cell has 3 + 14 = 17 characters, so a field takes 17 + 4 = 21 and five columns take
    // 105. The short numbers in the second row share these fields.
    wide(0, column) = "-0," + QString(14, QChar('1' + column % 9));
    wide(1, column) = QString::number(column + 1);
  }
  content.Matrices[0] = {.Tag = "A", .IsShown = true, .Cells = wide};
  const Sheet sheet = MatricesSheet(kSpanish, content);
  // The limit is counted in characters of the monospaced font at size 8, so it can be compared
  // directly with the length of a text line.
  const int width = ColumnsOnPage(MonoFont(8));
  const QString text = PlainText(sheet);
  for (const QString& line : text.split('\n')) {
    if (line.contains("-0,")) {
      EXPECT_LE(line.size(), width) << line.toStdString();
    }
  }
  for (int column = 0; column < 12; ++column) EXPECT_TRUE(text.contains(wide(0, column))) << column;
  EXPECT_THAT(PlainLines(sheet), Contains("(columnas 1 a 5)"));
}

// The line that the panel adds to a result is printed under it: under the value, or under C where there is none.
TEST(MatricesSheet, PrintsTheLineAddedToTheResultUnderIt) {
  const Locale french{Language::French, NumberFormat(',')};
  const QString singular = french.Text(Txt::MatDigitsAllowSingular);
  const QString uncertain = french.Text(Txt::MatLastDigitsUncertain);
  MatricesSheetContent determinant{.Operation = "| A |", .Value = "1E-15", .Note = singular};
  determinant.Matrices[0] = {.Tag = "A", .IsShown = true, .Cells = Texts(1, 2, {"1", "2"})};
  determinant.Matrices[2] = {.Tag = "C", .IsShown = true, .Cells = TextMatrix(1, 2)};
  QStringList words = PlainLines(MatricesSheet(french, determinant));
  EXPECT_THAT(words.mid(words.size() - 2), ElementsAre("| A | = 1E-15", singular));

  MatricesSheetContent inverse{.Operation = "Inverse de A", .Note = uncertain};
  inverse.Matrices[0] = {.Tag = "A", .IsShown = true, .Cells = Texts(1, 1, {"3"})};
  inverse.Matrices[2] = {.Tag = "C", .IsShown = true, .Cells = Texts(1, 1, {"0,333333333333333"})};
  words = PlainLines(MatricesSheet(french, inverse));
  // Matching from the heading to the end also proves that nothing stands between the result and
  // its note, or after the note.
  EXPECT_THAT(words.mid(words.indexOf("Matrice C : Inverse de A")),
              ElementsAre("Matrice C : Inverse de A", "0,333333333333333", uncertain));

  // Without a line, the sheet ends as before.
  inverse.Note.clear();
  EXPECT_EQ(PlainLines(MatricesSheet(french, inverse)).last(), "0,333333333333333");
}

TEST(LinearSystemSheet, ListsTheSystemAsEnteredAndTheFullSolutions) {
  // The last column holds the constants K, and the blank one must still be listed, as "K2 =".
  const TextMatrix cells = Texts(2, 3, {"1", "1", "2", "3,5", "-1", ""});
  // The solutions are printed as given, not solved from the cells: 1/3 + 2 does not satisfy the
  // first equation, whose constant is 2.
  const QStringList words = PlainLines(LinearSystemSheet(kSpanish, cells, {1.0 / 3, 2}));
  EXPECT_THAT(words, Contains("Resolución del Sistema de Ecuaciones"));
  EXPECT_THAT(words, Contains("An1·X1 + An2·X2 + .... + Ann·Xn = Kn"));
  const QStringList tail = words.mid(words.indexOf("A1,1 = 1"));
  EXPECT_THAT(tail, ElementsAre("A1,1 = 1", "A1,2 = 1", "K1 = 2", "A2,1 = 3,5", "A2,2 = -1", "K2 =", "Soluciones",
                                "X1 = 0,333333333333333", "X2 = 2"));

  const QString note = kSpanish.Text(Txt::MatDigitsAllowIncompatible);
  // The size of words comes from the sheet without a note, so the slice starts at its old last
  // line and shows that exactly one line was added after it.
  EXPECT_THAT(PlainLines(LinearSystemSheet(kSpanish, cells, {1.0 / 3, 2}, note)).mid(words.size() - 1),
              ElementsAre("X2 = 2", note));
}

TEST(RandomEntry, ShowsTheDrawWithTheDecimalsOfTheBase) {
  double draw = 50;
  // Draw captures the variable by reference, so assigning to draw below changes what the next
  // entry shows.
  RandomKey key{.Draw = [&draw] { return draw; }};
  EXPECT_EQ(DrawRandomEntry(key, NumberFormat(',')), "50");
  // With Decimals unset, 50 appears without a fraction; with 2 decimals, 1.2 is padded to "1,20".
  key.Decimals = [] { return 2; };
  draw = 1.2;
  EXPECT_EQ(DrawRandomEntry(key, NumberFormat(',')), "1,20");
}

}  // namespace
}  // namespace velquo::matrices

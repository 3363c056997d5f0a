/*
 * Builds sheets by chained calls and checks their layout, as plain text where order and spacing
 * matter and as paginated rows, runs and drawings where positions do. Positions and sizes on a
 * page are in twips, 20 to a point. Several tests set a page head or a table heading, which
 * pagination repeats on later pages.
 */
#include "platform/sheet/sheet.h"

#include "platform/sheet/pages.h"
#include "support/sheets/plain_text.h"

namespace velquo {
namespace {

using testing::ElementsAre;

std::vector<SheetPage> Pages(const Sheet& sheet) { return Paginate(sheet, StandardPaper(sheet)); }

Sheet NumberedHead() { return Sheet().SetFont(SansFont(7)).Line({{14, "Banner"}, PageNumberAt(165, "Page")}); }

// In the default font WWWW is wider than four columns, so b moves down a line, while in a
// fixed-pitch font the four letters end just where column 5 begins. An item without a column
// follows the one before it. A form feed separates pages in the plain text.
TEST(Sheet, SetsItemsAtTheirColumns) {
  const struct {
    const char* Rule;
    Sheet Content;
    const char* Text;
  } kCases[] = {
      {"columns count from 1", Sheet().Line({{1, "a"}, {5, "b"}}), "a   b\n"},
      {"a passed column is taken on the next line", Sheet().Line({{1, "WWWW"}, {5, "b"}}), "WWWW\n    b\n"},
      {"blanks pass no column", Sheet().Line({{1, "a        "}, {3, ""}, {5, "b"}}).Blank(), "a         b\n\n"},
      {"fixed-pitch items may touch", Sheet().SetFont(MonoFont(9.25)).Line({{1, "WWWW"}, {5, "b"}}), "WWWWb\n"},
      {"an item adjoins in its own font", Sheet().Line({{2, "Term "}, {.Text = "(y)", .Font = SansFont(7)}}),
       " Term (y)\n"},
      {"lines end at LF or CR LF", Sheet().Lines(2, "a\r\n\r\nb\tc\n"), " a\n\n b       c\n"},
      {"breaks make no empty page", Sheet().NewPage().Line(1, "a").NewPage().NewPage().Line(1, "b").NewPage(),
       "a\n\fb\n"},
  };
  for (const auto& c : kCases) EXPECT_EQ(PlainText(c.Content), c.Text) << c.Rule;
}

TEST(Sheet, TurnsAFullPageOnlyWhenAskedToIfFull) {
  const auto pages = [](int lines, bool turnsIfFull) {
    Sheet sheet;
    sheet.SetPageHead(NumberedHead());
    for (int i = 0; i < lines; ++i) sheet.Line(1, "x");
    // The second call must do nothing, as the page just turned to is not full.
    if (turnsIfFull) sheet.NewPageIfFull().NewPageIfFull();
    return Pages(sheet);
  };
  // Finds how many lines fit under the head by adding lines until a second page appears, so no
  // count depends on the height of a font.
  int full = 1;
  while (pages(full + 1, false).size() == 1) ++full;
  EXPECT_EQ(pages(full - 1, true).size(), 1);
  const std::vector<SheetPage> turned = pages(full, true);
  ASSERT_EQ(turned.size(), 2);
  EXPECT_EQ(turned[1].Rows.size(), 1);  // The head alone.
}

TEST(Sheet, MeasuresColumnsInEmsFromTheLeftMargin) {
  const auto left = [](const SheetFont& font) {
    return Pages(Sheet().SetLeftMargin(1000).SetFont(font).Line(11, "x"))[0].Rows[0].Runs[0].Left;
  };
  // Column 11 lies ten columns from the margin and an em of 10 points is 200 twips, so the run
  // starts at 1000 + 880 here and at 1000 + 1200 in the fixed-pitch font.
  EXPECT_DOUBLE_EQ(left(SansFont(10)), 1000 + 10 * 0.44 * 200);
  EXPECT_DOUBLE_EQ(left(MonoFont(10)), 1000 + 10 * 0.6 * 200);
  EXPECT_EQ(ColumnsOnPage(MonoFont(10)), 93);  // 559 points in columns of 6.
}

TEST(Sheet, NeverOverprintsNorLosesText) {
  // The fixed seed gives the same numbers on each run, so a failure can be repeated.
  std::mt19937 random(7);
  const auto upTo = [&random](int limit) { return static_cast<int>(random() % limit); };
  Sheet sheet;
  sheet.SetPageHead(NumberedHead());
  qsizetype marks = 0;
  for (int i = 0; i < 200; ++i) {
    std::vector<SheetItem> items;
    for (int n = upTo(5); n > 0; --n) {
      // Columns run from 0 to 207 in no order. The text is up to 60 marks and a blank, line end or
      // hyphen, taken 0 to 3 times, so it may be empty or too long for a line.
      items.push_back({upTo(4) * upTo(70), (QString(1 + upTo(60), '#') + " \n-"[upTo(3)]).repeated(upTo(4))});
      marks += items.back().Text.count('#');
    }
    sheet.SetFont(i % 2 ? SansFont(7 + upTo(30)) : MonoFont(7 + upTo(30))).Line(items);
  }

  // Blanks and line ends may change in the layout, so marks alone are counted; the page head holds
  // none.
  EXPECT_EQ(PlainText(sheet).count('#'), marks);
  const QSizeF area = PrintableArea(StandardPaper(sheet)).size();
  for (const SheetPage& page : Pages(sheet)) {
    double bottom = 0;
    for (const TextRow& row : page.Rows) {
      ASSERT_GE(row.Top, bottom);
      bottom = row.Top + row.Height();
      double right = 0;
      for (const TextRun& run : row.Runs) {
        // One twip of overlap is allowed for rounding.
        ASSERT_GE(run.Left, right - 1);
        // Blanks at the ends print nothing, so they do not count as overlap.
        right = run.Left + QFontMetricsF(run.Font).horizontalAdvance(run.Text.trimmed());
      }
      ASSERT_LE(right, area.width() + 1);
    }
    ASSERT_LE(bottom, area.height());
  }
}

TEST(Sheet, RepeatsTheHeadAndTheCurrentTableHeading) {
  Sheet sheet;
  sheet.SetPageHead(NumberedHead()).Line(10, "Title");
  for (const QString table : {"A", "B"}) {
    sheet.TableHeading(Sheet().Line(10, "Table " + table));
    for (int row = 0; row < 80; ++row) sheet.Line(10, table.toLower());
  }
  // The empty heading and head end the repetition, so Results stands alone on its page. The 200
  // blank lines must not bring up a page with just a head: no fourth banner is expected.
  sheet.Blank(200).TableHeading({}).SetPageHead({}).NewPage().Line(10, "Results");

  QStringList lines = PlainLines(sheet);
  EXPECT_EQ(lines.count("a") + lines.count("b"), 160);
  // Leaves one of each run of equal lines, so the rows must be counted before this.
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  EXPECT_THAT(lines, ElementsAre("Banner Page 1", "Title", "Table A", "a", "Banner Page 2", "Table A", "a", "Table B",
                                 "b", "Banner Page 3", "Table B", "b", "Results"));
}

TEST(Sheet, KeepsATableHeadingWithItsFirstRow) {
  // The range moves the heading across the foot of the page. If it were left there without its
  // row, it would be repeated on the next page and counted twice.
  for (int filler = 60; filler < 75; ++filler) {
    Sheet sheet;
    sheet.Lines(1, QString("x\n").repeated(filler)).TableHeading(Sheet().Line(1, "Heading").Blank()).Line(1, "row");
    EXPECT_EQ(PlainLines(sheet).count("Heading"), 1) << filler;
  }
}

TEST(Sheet, ShrinksAFigureToTheRoomUnderItsTitle) {
  // One shape is limited by the width of the room, the other by its height.
  for (const QSizeF pixels : {QSizeF(3000, 1000), QSizeF(1000, 3000)}) {
    const Sheet sheet = Sheet().SetOrientation(PageOrientation::Landscape).Line(1, "Title").Figure(pixels, {});
    const std::vector<SheetPage> pages = Pages(sheet);
    ASSERT_EQ(pages.size(), 1);
    const QRectF figure = pages[0].Drawings.at(0).Area;
    // The room starts under the title and is 806 by 535 points, with one twip of slack on each
    // side.
    const QRectF room(QPointF(-1, pages[0].Rows[0].Height() - 1), QPointF(806 * 20 + 1, 535 * 20 + 1));
    EXPECT_TRUE(room.contains(figure));
    EXPECT_NEAR(figure.width() / figure.height(), pixels.width() / pixels.height(), 1e-9);
  }
}

}  // namespace
}  // namespace velquo

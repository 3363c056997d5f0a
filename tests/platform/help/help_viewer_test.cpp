/*
 * Opens HelpViewer windows on a small packed book and looks at what they show. The fixture writes
 * the book to a temporary file, and Open builds the viewer and finds its widgets by object name,
 * so Title and the widget pointers can be used only after it. The tests then drive the viewer by
 * topic number, contents tree, keyboard and links. The last one walks through the books of the
 * built program instead.
 */
#include "platform/help/help_viewer.h"

#include <QAction>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>

#include <gmock/gmock.h>

#include "platform/core/files.h"
#include "support/program_folder.h"

namespace velquo {
namespace {

class HelpViewerTest : public testing::Test {
 protected:
  // The members declared below are already initialised when this body runs, so path_ and book_ can
  // be used here.
  HelpViewerTest() { WriteFileAtomically(path_, book_); }

  // A second call destroys the earlier viewer along with its child widgets, so both pointers are
  // looked up anew.
  void Open(Language language = Language::English) {
    viewer_ = std::make_unique<HelpViewer>(path_, language);
    browser_ = viewer_->findChild<QTextBrowser*>("HelpPage");
    contents_ = viewer_->findChild<QTreeWidget*>("HelpContents");
  }
  QString Title() const { return browser_->document()->firstBlock().text(); }
  QAction& Action(const char* name) const { return *viewer_->findChild<QAction*>(name); }

  // Must stand before book_, whose initialiser uses it. Its 200 paragraphs on either side of
  // Digits make the page long enough to scroll to that heading.
  const QByteArray filler_ = QByteArray("Words.\n\n").repeated(200);
  const QByteArray book_ = PackHelpFiles({
      {"en/1-suite/index.md", "# Suite {#1}\n\n[Keys](../2-tool/a-keys.md)"},
      {"en/2-tool/index.md", "# Tool"},
      {"en/2-tool/a-keys.md", "# Keys\n\n" + filler_ + "## Digits {#2 3}\n\n" + filler_},
      {"en/2-tool/b-more/index.md", "# More"},
      {"es/1-suite/index.md", "# Conjunto {#1}"},
  });
  const QTemporaryDir folder_;
  const QString path_ = folder_.filePath("book");
  std::unique_ptr<HelpViewer> viewer_;
  QTextBrowser* browser_ = nullptr;
  QTreeWidget* contents_ = nullptr;
};

// The window's title is in the language of the page that it shows.
TEST_F(HelpViewerTest, ShowsTheNearestLanguage) {
  // The book has topic 1 in English and Spanish; a Catalan reader gets the Spanish page and a
  // French one the English page.
  const struct {
    Language Reader;
    QString Title;
    QString WindowTitle;
  } kCases[] = {{Language::Spanish, "Conjunto", "Conjunto - Ayuda de Velquo Orbena"},
                {Language::Catalan, "Conjunto", "Conjunto - Ayuda de Velquo Orbena"},
                {Language::English, "Suite", "Suite - Velquo Orbena Help"},
                {Language::French, "Suite", "Suite - Velquo Orbena Help"}};
  for (const auto& [language, title, windowTitle] : kCases) {
    Open(language);
    EXPECT_TRUE(viewer_->ShowTopic(1));
    EXPECT_EQ(Title(), title);
    EXPECT_EQ(viewer_->windowTitle(), windowTitle);
  }
}

// A caption in bold reads as one piece at any width of the page; a menu path breaks only after a separator.
TEST_F(HelpViewerTest, KeepsABoldCaptionOnOneLine) {
  const QString caption = "<<  History  >>";
  const QString path = "File › Import Statistics › CSV Conversion Tool";
  const QByteArray page = "# Page {#1}\n\n" + QByteArray("Some words. ").repeated(12) +
                          "Press **<<  History  >>** or " +
                          "**File › Import Statistics › CSV Conversion Tool** and more words to follow.\n\n" +
                          "| File | Keys | Does |\n|---|---|---|\n| **Save Selected Bets File** | Ctrl+S | " +
                          QByteArray("Saves them. ").repeated(12) + "|\n";
  WriteFileAtomically(path_, PackHelpFiles({{"en/1-suite/index.md", page}, {"es/1-suite/index.md", page}}));
  Open();
  ASSERT_TRUE(viewer_->ShowTopic(1));
  const auto placeOf = [&](const QString& text) {
    const QTextBlock block = browser_->document()->findBlockByNumber(1);
    // The shown text may hold no-break spaces where the caption has plain ones. Replacing them one
    // for one keeps the index valid in the layout.
    const int start = static_cast<int>(block.text().replace(QChar::Nbsp, u' ').indexOf(text));
    return std::pair{block, start};
  };
  // Many close widths make the line end fall at different places within the caption and the path.
  for (int width = 460; width <= 900; width += 6) {
    browser_->document()->setTextWidth(width);
    const auto [block, start] = placeOf(caption);
    ASSERT_GE(start, 0);
    const QTextLayout& layout = *block.layout();
    EXPECT_EQ(layout.lineForTextPosition(start).lineNumber(),
              layout.lineForTextPosition(start + caption.size() - 1).lineNumber())
        << width;
    const int pathStart = placeOf(path).second;
    // Starts one past the beginning, because the path as a whole may well open a line.
    for (int at = pathStart + 1; at < pathStart + path.size(); ++at) {
      if (layout.lineForTextPosition(at).textStart() == at) {
        EXPECT_EQ(path.mid(at - pathStart - 2, 2), "› ") << width;
      }
    }
    // In a narrow column a caption breaks between its words.
    const QTextBlock cell = browser_->document()->find("Save Selected").block();
    const QTextLayout& cellLayout = *cell.layout();
    for (int line = 1; line < cellLayout.lineCount(); ++line) {
      EXPECT_TRUE(cell.text()[cellLayout.lineAt(line).textStart() - 1].isSpace()) << width;
    }
  }
}

TEST_F(HelpViewerTest, OpensAPageAtTheHeadingOfItsTopic) {
  Open();
  // The book has no topic 4, so the call reports failure and the window stays closed.
  EXPECT_FALSE(viewer_->ShowTopic(4));
  EXPECT_FALSE(viewer_->isVisible());

  EXPECT_TRUE(viewer_->ShowTopic(3));
  // Pending events have to run before the place of the heading on screen can be checked.
  QCoreApplication::processEvents();
  EXPECT_TRUE(viewer_->isVisible());
  EXPECT_EQ(viewer_->ShownTopic(), 3);
  // Topic 3 is the second number of the Digits heading, which must lie at the top of the page. The
  // contents list pages, so the entry is that of the page, Keys.
  EXPECT_EQ(browser_->cursorForPosition({40, 24}).block().text(), "Digits");
  EXPECT_EQ(contents_->currentItem()->text(0), "Keys");
}

TEST_F(HelpViewerTest, GroupsTheContentsByFolder) {
  Open();
  // English pages lie in two folders, each a group. The second holds a-keys.md and the subfolder
  // b-more, which is shown by its own index page.
  ASSERT_EQ(contents_->topLevelItemCount(), 2);
  const QTreeWidgetItem& tool = *contents_->topLevelItem(1);
  ASSERT_EQ(tool.childCount(), 2);
  contents_->setCurrentItem(tool.child(1));
  EXPECT_EQ(Title(), "More");
}

TEST_F(HelpViewerTest, FollowsLinksAndRetracesThemByKeyboard) {
  Open();
  viewer_->ShowContents();
  ASSERT_TRUE(QTest::qWaitForWindowActive(viewer_.get()));
  // Tab selects the first link of the page and Return follows it; the Suite page has one, to Keys.
  QTest::keyClick(browser_, Qt::Key_Tab);
  QTest::keyClick(browser_, Qt::Key_Return);
  EXPECT_EQ(Title(), "Keys");
  // Going back and forward again must restore this scroll position as well as the page.
  browser_->verticalScrollBar()->setValue(3000);

  QTest::keyClick(browser_, Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(Title(), "Suite");
  EXPECT_FALSE(Action("HelpBack").isEnabled());
  QTest::keyClick(browser_, Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(browser_->verticalScrollBar()->value(), 3000);

  Action("HelpBack").trigger();
  // A web address must leave the shown page as it is.
  browser_->anchorClicked(QUrl("https://example.org"));
  EXPECT_EQ(Title(), "Suite");
  browser_->anchorClicked(QUrl("topic:2"));
  EXPECT_EQ(viewer_->ShownTopic(), 2);
  // Following a new link after going back drops the pages that lay ahead.
  EXPECT_FALSE(Action("HelpForward").isEnabled());
}

TEST_F(HelpViewerTest, SaysSoWhenTheBookIsDamagedOrMissing) {
  QByteArray altered = book_;
  // Flipping one bit keeps the length, so this damage shows in the content alone.
  altered[altered.size() / 2] ^= 1;
  for (const QByteArray& content : {QByteArray(), book_.chopped(1), altered}) {
    WriteFileAtomically(path_, content);
    EXPECT_FALSE(HelpBook(path_).HasTopic(1));
  }
  QFile::remove(path_);
  Open();
  viewer_->ShowContents();
  EXPECT_EQ(Title(), "Help is not available");
}

TEST(ShippedHelp, ShowsEveryPageWithoutLeftoverMarkup) {
  // Looks for topic marks, bold marks, link ends, table rules, a few HTML tags and two private-use
  // characters that should not reach the reader.
  const QRegularExpression markup(R"(\{#|\*\*|\]\(|\|-{3}|</?(su[bp]|br)>|[\x{E000}\x{E001}])");
  for (const char* book : {"vuziza.div", "hta/mat.chm"}) {
    for (const Language language : {Language::English, Language::Spanish}) {
      HelpViewer viewer(BuiltProgramFolder() + book, language);
      auto* contents = viewer.findChild<QTreeWidget*>("HelpContents");
      // Without this check a book with empty contents would pass, as the loop would have nothing
      // to visit.
      EXPECT_GT(contents->topLevelItemCount(), 0) << book;
      for (QTreeWidgetItemIterator entry(contents); *entry != nullptr; ++entry) {
        contents->setCurrentItem(*entry);
        const QString text = viewer.findChild<QTextBrowser*>("HelpPage")->toPlainText();
        // Without a match captured() is empty; otherwise the failure prints the leftover markup
        // and the entry's title.
        EXPECT_EQ(markup.match(text).captured(), "") << (*entry)->text(0).toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace velquo

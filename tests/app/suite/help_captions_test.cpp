#include <set>

#include <QAbstractButton>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <gmock/gmock.h>

#include "app/suite/whole_suite.h"
#include "calculator/ui/key_table.h"
#include "support/source_folder.h"

namespace velquo {
namespace {

QString ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

// A caption as a reader compares it: without its access key, blanks at the ends, runs of blanks, a closing colon or
// full stop, or the dots of "Buscar...".
QString Plain(QString caption) {
  caption.remove(QRegularExpression("&(?=\\S)")).replace("\\n", " ").replace(QRegularExpression(R"(\s+)"), " ");
  return caption.remove(QRegularExpression(R"(^ +|[ :.…]+$)"));
}

// Every text of the texts table in one language, and each line of the texts that have several.
void AddTextTable(int column, std::set<QString>& captions) {
  QDirIterator files(QString(kSourceFolder) + "resources/texts", {"*.tsv"});
  while (files.hasNext()) {
    for (const QString& row : ReadFile(files.next()).split('\n')) {
      const QStringList cells = row.split('\t');
      if (row.startsWith('#') || cells.size() != 6) continue;
      QString text = cells[column];
      if (text.size() >= 2 && text.startsWith('"') && text.endsWith('"')) text = text.mid(1).chopped(1);
      captions.insert(Plain(text));
      for (const QString& line : text.split("\\n")) captions.insert(Plain(line));
    }
  }
}

void AddCaptionsOf(const QWidget& shown, std::set<QString>& captions) {
  for (const auto* button : shown.findChildren<QAbstractButton*>()) captions.insert(Plain(button->text()));
  for (const auto* label : shown.findChildren<QLabel*>()) captions.insert(Plain(label->text()));
  for (const auto* group : shown.findChildren<QGroupBox*>()) captions.insert(Plain(group->title()));
  for (const auto* action : shown.findChildren<QAction*>()) captions.insert(Plain(action->text()));
  for (const auto* tabs : shown.findChildren<QTabWidget*>()) {
    for (int tab = 0; tab < tabs->count(); ++tab) captions.insert(Plain(tabs->tabText(tab)));
  }
  for (const auto* list : shown.findChildren<QComboBox*>()) {
    for (int item = 0; item < list->count(); ++item) captions.insert(Plain(list->itemText(item)));
  }
}

// What the windows show besides the texts table: the keys' faces and the captions that the code writes.
void AddWindowCaptions(Language language, std::set<QString>& captions) {
  for (const calculator::KeyRow& key : calculator::KeyTable()) captions.insert(Plain(key.Face.In(language)));
  WholeSuite suite(language);
  for (int tool = static_cast<int>(Tool::ControlCentre); tool <= static_cast<int>(Tool::Geometry); ++tool) {
    WindowDriver window = suite.Open(static_cast<Tool>(tool));
    suite.Settle();
    AddCaptionsOf(window.Window(), captions);
    window.Close();
    suite.Settle();
  }
}

// A bold text quotes a caption, a menu path ("File › Print", "File, Print, History") or keys in a row ("5 + 3 C 4 =").
bool Quotes(const QString& bold, const std::set<QString>& captions) {
  if (captions.contains(bold)) return true;
  for (const QString separator : {" › ", " ▸ ", " > ", ", ", " "}) {
    const QStringList parts = bold.split(separator);
    const auto isCaption = [&](const QString& part) { return captions.contains(Plain(part)); };
    if (parts.size() > 1 && std::ranges::all_of(parts, isCaption)) return true;
  }
  return false;
}

// The runs of bold text that a reader sees on a page, as the help lays out its Markdown.
std::set<QString> BoldOnScreen(const QString& page) {
  QTextDocument document;
  document.setMarkdown(page, {QTextDocument::MarkdownDialectGitHub, QTextDocument::MarkdownNoHTML});
  std::set<QString> runs;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    QString run;
    for (QTextBlock::iterator piece = block.begin();; ++piece) {
      if (!piece.atEnd() && piece.fragment().charFormat().fontWeight() >= QFont::Bold) {
        run += piece.fragment().text();
        continue;
      }
      if (!run.isEmpty()) runs.insert(Plain(run));
      run.clear();
      if (piece.atEnd()) break;
    }
  }
  return runs;
}

// The manual's pages quote in bold only what the windows show in the page's language.
TEST(HelpCaptions, EveryBoldTextIsACaptionOfThePagesLanguage) {
  const struct {
    Language Of;
    const char* Folder;
    int Column;
  } books[] = {{Language::Spanish, "es", 2}, {Language::English, "en", 3}};
  for (const auto& [language, folder, column] : books) {
    std::set<QString> captions;
    AddTextTable(column, captions);
    AddWindowCaptions(language, captions);
    const QString manual = QString(kSourceFolder) + "resources/help/manual/" + folder;
    QDirIterator pages(manual, {"*.md"}, QDir::Files, QDirIterator::Subdirectories);
    std::vector<std::string> strays;
    std::vector<std::string> notBold;
    int quoted = 0;
    while (pages.hasNext()) {
      const QString path = pages.next();
      QString page = ReadFile(path);
      page.remove(QRegularExpression("```.*?```", QRegularExpression::DotMatchesEverythingOption));
      const std::set<QString> onScreen = BoldOnScreen(page);
      for (const auto& match :
           QRegularExpression(R"(\*\*(.+?)\*\*)", QRegularExpression::DotMatchesEverythingOption).globalMatch(page)) {
        // Markdown reads a "<" as itself and "&lt;" as one too.
        const QString markdown = match.captured(1).replace('<', "&lt;");
        const QString bold = Plain(QTextDocumentFragment::fromHtml(markdown).toPlainText());
        ++quoted;
        const std::string where = (path.mid(manual.size() + 1) + ": " + bold).toStdString();
        if (!Quotes(bold, captions)) strays.push_back(where);
        if (!onScreen.contains(bold)) notBold.push_back(where);
      }
    }
    EXPECT_GT(quoted, 300) << folder;
    EXPECT_THAT(strays, testing::IsEmpty()) << folder;
    EXPECT_THAT(notBold, testing::IsEmpty()) << folder;
  }
}

}  // namespace
}  // namespace velquo

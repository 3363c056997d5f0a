// Writes the manual's pages of element histories and of natural isotopes.
//
// Usage: make_element_help HISTORIES_TSV ISOTOPES_TSV FOLDER

#include <iostream>
#include <vector>

#include <QDir>

#include "platform/core/files.h"
#include "units_elements/core/elements/element_names.h"
#include "units_elements/core/elements/element_topics.h"
#include "units_elements/core/elements/periodic_system.h"

namespace velquo::elements {
namespace {

// The enumerators index the tab-separated cells of a row, so their order must match the columns of
// the file. The last one counts the columns, and ReadRows accepts only rows of exactly that many
// cells.
enum HistoryColumn { kHistoryOf, kYear, kDiscoverers, kSpanishStory, kEnglishStory, kHistoryColumns };
enum IsotopeColumn { kIsotopeOf, kMassNumber, kMass, kAbundance, kIsotopeColumns };

using Rows = std::vector<QStringList>;

// The words that the pages of one language put around the data.
struct Edition {
  Language Of;
  const char* Folder;
  char DecimalSign;
  // Picks the cell of a history row that holds the story in this language.
  HistoryColumn Story;
  // HistoriesIndex adds the alignment row straight after this text, so it must end with the header
  // row of a table of four columns. %1 is the topic number.
  const char* HistoriesIntroduction;
  const char* Discovery;
  // Replaces the year, and on an element's own page the discoverers too, where the year cell is
  // empty.
  const char* KnownEarly;
  const char* Position;
  // For elements that have no group, hence no %3.
  const char* LowerRowPosition;
  const char* AllHistories;
  const char* IsotopesHeading;
};

constexpr Edition kEditions[] = {
    {.Of = Language::Spanish,
     .Folder = "es",
     .DecimalSign = ',',
     .Story = kSpanishStory,
     .HistoriesIntroduction = "# Historia de los elementos {#%1}\n\nEl botón **Historia** abre la página del elemento "
                              "que muestra la ficha.\n\n| Z | Símbolo | Elemento | Descubrimiento |\n",
     .Discovery = "**Descubrimiento:** %1, %2",
     .KnownEarly = "Conocido desde antiguo",
     .Position = "Número atómico %1, periodo %2, grupo %3",
     .LowerRowPosition = "Número atómico %1, periodo %2, bloque f",
     .AllHistories = "Todos los elementos",
     .IsotopesHeading = "# Isótopos %1 {#%2}\n\n| Elemento | Isótopo | Masa (u) | Abundancia natural (%) |\n"},
    {.Of = Language::English,
     .Folder = "en",
     .DecimalSign = '.',
     .Story = kEnglishStory,
     .HistoriesIntroduction = "# History of the elements {#%1}\n\nThe **History** button opens the page of the element "
                              "on the card.\n\n| Z | Symbol | Element | Discovery |\n",
     .Discovery = "**Discovery:** %1, %2",
     .KnownEarly = "Known since early times",
     .Position = "Atomic number %1, period %2, group %3",
     .LowerRowPosition = "Atomic number %1, period %2, f block",
     .AllHistories = "All the elements",
     .IsotopesHeading = "# Isotopes %1 {#%2}\n\n| Element | Isotope | Mass (u) | Natural abundance (%) |\n"},
};

// Each row begins with an atomic number.
Rows ReadRows(const QString& path, int columns) {
  // Reads one table and checks it whole, so the page writers can index cells and convert atomic
  // numbers without checking again. Empty lines and lines that begin with # are left out before
  // the check.
  constexpr qint64 kMaxBytes = 1 << 20;
  Rows rows;
  for (const QString& line : QString(ReadWholeFile(path, kMaxBytes)).split('\n', Qt::SkipEmptyParts)) {
    if (line.startsWith('#')) continue;
    const QStringList& row = rows.emplace_back(line.split('\t'));
    // Text that is not a number converts to 0, which the range check below refuses like any other
    // impossible atomic number.
    const int z = row.first().toInt();
    if (row.size() != columns || z < kHydrogen || z > kElementCount) throw FileError("bad row: " + line.toStdString());
  }
  return rows;
}

QString TableRow(const QStringList& cells) { return "| " + cells.join(" | ") + " |\n"; }

QString Link(const QString& text, int topic) { return QString("[%1](topic:%2)").arg(text).arg(topic); }

// The topic is the base number plus the atomic number. HistoryPage builds the anchor of its
// heading from the same sum, so the two must change together.
QString HistoryLink(int z, const Edition& edition) {
  return Link(GetElementName(z, edition.Of), Topic::kElementHistories + z);
}

// An element without a group gets the wording of the f block, and the group is read only once it
// is known to exist.
QString PositionText(int z, const Edition& edition) {
  const TablePosition position = PositionOf(z);
  if (!position.Group) return QString(edition.LowerRowPosition).arg(z).arg(position.Period);
  return QString(edition.Position).arg(z).arg(position.Period).arg(*position.Group);
}

// Joins heading, position, discovery, story and links with blank lines, which make each a Markdown
// paragraph. The neighbours are linked by number alone, so the histories need a row for every
// element if each link is to find its page.
QString HistoryPage(const QStringList& history, const Edition& edition) {
  const int z = history[kHistoryOf].toInt();
  QStringList links = {Link(edition.AllHistories, Topic::kElementHistories)};
  // Prepending and appending keep the order previous, index, next. The first element has no
  // previous link and the last no next one.
  if (z > kHydrogen) links.prepend("← " + HistoryLink(z - 1, edition));
  if (z < kElementCount) links.append(HistoryLink(z + 1, edition) + " →");
  const QStringList paragraphs = {
      QString("# %1 (%2) {#%3}").arg(GetElementName(z, edition.Of), ElementSymbol(z)).arg(Topic::kElementHistories + z),
      "> " + PositionText(z, edition),
      history[kYear].isEmpty() ? QString("**%1**").arg(edition.KnownEarly)
                               : QString(edition.Discovery).arg(history[kYear], history[kDiscoverers]),
      history[edition.Story],
      links.join(" · "),
  };
  return paragraphs.join("\n\n") + '\n';
}

// Lists the elements in the order of the file's rows, with the year alone as the discovery.
QString HistoriesIndex(const Rows& histories, const Edition& edition) {
  QString page = QString(edition.HistoriesIntroduction).arg(Topic::kElementHistories) + "|--:|---|---|---|\n";
  for (const QStringList& history : histories) {
    const int z = history[kHistoryOf].toInt();
    page += TableRow({history[kHistoryOf], ElementSymbol(z), HistoryLink(z, edition),
                      history[kYear].isEmpty() ? edition.KnownEarly : history[kYear]});
  }
  return page;
}

// Keeps the isotopes whose element lies in the range, both ends included, in the order of the
// file.
QString IsotopesPage(const IsotopePage& range, const Rows& isotopes, const Edition& edition) {
  QString page = QString(edition.IsotopesHeading).arg(range.Range).arg(range.Topic) + "|---|---|--:|--:|\n";
  // The text is taken by value, so the replacement changes a copy and the rows stay as read for
  // the next edition. With a decimal comma, 1.008 becomes 1,008.
  const auto number = [&](QString text) { return text.replace('.', edition.DecimalSign); };
  for (const QStringList& isotope : isotopes) {
    const int z = isotope[kIsotopeOf].toInt();
    if (z < range.FirstElement || z > range.LastElement) continue;
    page += TableRow({GetElementName(z, edition.Of), "<sup>" + isotope[kMassNumber] + "</sup>" + ElementSymbol(z),
                      number(isotope[kMass]), number(isotope[kAbundance])});
  }
  return page;
}

// Writes the index, one page per history row and one page per isotope range, all below the
// edition's own folder.
void WriteEdition(const Edition& edition, const Rows& histories, const Rows& isotopes, const QString& folder) {
  const auto write = [&](const QString& name, const QString& page) {
    const QFileInfo file(QString("%1/%2/09-periodic-table/%3.md").arg(folder, edition.Folder, name));
    // The names carry subfolders, such as 04-histories, so the parent folder is made before each
    // page is written.
    file.dir().mkpath(".");
    WriteFileAtomically(file.filePath(), page.toUtf8());
  };
  write("04-histories/index", HistoriesIndex(histories, edition));
  for (const QStringList& history : histories) {
    // Padding to three digits makes the files sort by atomic number: 8 becomes 008 and comes
    // before 010.
    write("04-histories/" + history[kHistoryOf].rightJustified(3, '0'), HistoryPage(history, edition));
  }
  for (const IsotopePage& range : kIsotopePages) {
    write("03-tables/08-isotopes/" + QString::number(range.Topic), IsotopesPage(range, isotopes, edition));
  }
}

}  // namespace
}  // namespace velquo::elements

int main(int argc, char** argv) {
  using namespace velquo::elements;
  // The exit status is 2 for a wrong number of arguments, 1 for a file error and 0 otherwise.
  if (argc != 4) return 2;
  try {
    // Both tables are read and checked before the first page is written, so a bad row in either
    // leaves the folder untouched.
    const Rows histories = ReadRows(argv[1], kHistoryColumns);
    const Rows isotopes = ReadRows(argv[2], kIsotopeColumns);
    for (const Edition& edition : kEditions) WriteEdition(edition, histories, isotopes, argv[3]);
  } catch (const velquo::FileError& error) {
    std::cerr << "error: element help: " << error.what() << '\n';
    return 1;
  }
}

/*
 * Reads the Markdown pages of a help book into HelpPage values and answers questions about their
 * paths and links. ReadHelpPages picks one language's files, has each parsed for title and topics,
 * and sorts them for the contents. Both the heading scan and the link scan skip fenced code, so
 * samples there count as neither.
 */
#include "platform/help_file/help_page.h"

#include <algorithm>

#include <QDir>
#include <QRegularExpression>

namespace velquo {
namespace {

constexpr QStringView kIndexName = u"index.md";
constexpr QStringView kTopicScheme = u"topic:";

// Keeps the closing slash, on which the callers rely when they append a name. A path without a
// slash gives an empty folder.
QString FolderOf(const QString& path) { return path.left(path.lastIndexOf('/') + 1); }

// An index stands for its folder, and so sorts before everything in it.
QString PlaceOf(const HelpPage& page) {
  return FolderOf(page.Path).append(kIndexName) == page.Path ? FolderOf(page.Path) : page.Path;
}

// The fence lines are dropped too. A fence that is never closed hides the rest of the page.
QStringList LinesOutsideCode(const QString& markdown) {
  QStringList lines;
  bool inCode = false;
  for (const QString& line : markdown.split('\n')) {
    if (line.trimmed().startsWith(u"```")) {
      inCode = !inCode;
    } else if (!inCode) {
      lines += line;
    }
  }
  return lines;
}

HelpPage ReadPage(const QString& path, const QString& markdown) {
  HelpPage page{.Path = path, .Markdown = markdown};
  for (const QString& line : LinesOutsideCode(markdown)) {
    if (!line.startsWith('#')) continue;
    const HelpHeading heading = ParseHelpHeading(line.section(' ', 1));
    // The first level 1 heading that gives a title wins, while topics are gathered from headings
    // of every level.
    if (page.Title.isEmpty() && line.startsWith(u"# ")) page.Title = heading.Title;
    page.Topics.insert(page.Topics.end(), heading.Topics.begin(), heading.Topics.end());
  }
  return page;
}

}  // namespace

QString HelpPage::ParentPath() const {
  // Dropping the last character takes the slash off an index's place, so FolderOf climbs one
  // level. "en/01-suite/index.md" gives "en/", which is top level, and "en/01-suite/a.md" gives
  // "en/01-suite/" and so that folder's index.
  const QString folder = FolderOf(PlaceOf(*this).chopped(1));
  const bool isTopLevel = folder.count('/') <= 1;
  return isTopLevel ? QString() : QString(folder).append(kIndexName);
}

// From "en/01-suite/index.md", "../../pictures/triangle.svg" leads to "pictures/triangle.svg".
QString HelpPage::Resolve(const QString& link) const { return QDir::cleanPath(FolderOf(Path) + link); }

QStringList HelpPage::Links() const {
  static const QRegularExpression kCodeSpan("`[^`]*`");
  // Matches the "](target)" part that links and pictures share, unless the bracket is escaped. A
  // target holding a space or a closing parenthesis is not matched.
  static const QRegularExpression kLink(R"((?<!\\)\]\(([^)\s]*)\))");
  QStringList links;
  for (QString& line : LinesOutsideCode(Markdown)) {
    for (const auto& match : kLink.globalMatch(line.remove(kCodeSpan))) links += match.captured(1);
  }
  return links;
}

std::vector<HelpPage> ReadHelpPages(const HelpFiles& files, const QString& languageFolder) {
  std::vector<HelpPage> pages;
  for (const auto& [path, content] : files) {
    if (path.startsWith(languageFolder) && path.endsWith(u".md")) pages.push_back(ReadPage(path, content));
  }
  std::ranges::sort(pages, {}, PlaceOf);
  return pages;
}

HelpHeading ParseHelpHeading(const QString& text) {
  // At most nine digits, so that each number fits an int.
  static const QRegularExpression kTopicList(R"(\s*\{#(\d{1,9}(?: \d{1,9})*)\}\s*$)");
  const QRegularExpressionMatch match = kTopicList.match(text);
  if (!match.hasMatch()) return {.Title = text};
  HelpHeading heading{.Title = text.left(match.capturedStart())};
  for (const QString& number : match.captured(1).split(' ')) heading.Topics.push_back(number.toInt());
  return heading;
}

std::optional<int> LinkedTopic(const QString& link) {
  if (!link.startsWith(kTopicScheme)) return std::nullopt;
  // Text that is not a number gives 0, not an empty result.
  return link.mid(kTopicScheme.size()).toInt();
}

}  // namespace velquo

/*
 * Checks the pages of a help book and the topic numbers that the program opens, gathering faults
 * as text instead of stopping at the first. FindHelpFaults runs one LanguageCheck for each
 * language with the other as its counterpart, so a page or topic missing on either side is found.
 * ReadNamedTopics produces the list of topics that can be passed to it.
 */
#include "platform/help_file/help_check.h"

#include <algorithm>
#include <set>

#include <QRegularExpression>

#include "platform/help_file/help_page.h"

namespace velquo {
namespace {

// Checks the pages of one language, and that the other language has all that they have.
class LanguageCheck {
 public:
  LanguageCheck(const HelpFiles& files, const QString& folder, const QString& otherFolder)
      : files_(files), folder_(folder), otherFolder_(otherFolder), otherPages_(ReadHelpPages(files, otherFolder)) {}

  // Meant to run once for each object: topic owners and faults pile up in the members, and a
  // second run would report every topic as a duplicate of itself.
  QStringList Run() {
    const std::vector<HelpPage> pages = ReadHelpPages(files_, folder_);
    // All topics are claimed before any link is checked, because a link may lead to a page further
    // on.
    for (const HelpPage& page : pages) ClaimTopics(page);
    for (const HelpPage& page : pages) {
      CheckForm(page);
      CheckLinks(page);
      CheckTranslation(page);
    }
    return faults_;
  }

 private:
  void ClaimTopics(const HelpPage& page) {
    for (const int topic : page.Topics) {
      // emplace keeps the first owner, so the fault names the page that had the number earlier.
      // That can be the same page.
      const auto [owner, isNew] = topicOwners_.emplace(topic, page.Path);
      if (!isNew) Fail(page, QString("topic %1 is already in %2").arg(topic).arg(owner->second));
    }
  }

  void CheckForm(const HelpPage& page) {
    if (!page.Markdown.startsWith(u"# ")) Fail(page, "the first line must be the title");
    const QString parent = page.ParentPath();
    if (!parent.isEmpty() && !files_.contains(parent)) Fail(page, "its group needs " + parent);
    for (const QString& line : page.Markdown.split('\n')) {
      // "## Memories {#1010 1011}" passes. "Memories {#1010}" fails for not being a heading, and
      // "## Memories {#10a}" because no numbers can be read from it.
      if (line.contains(u"{#") && (!line.startsWith('#') || ParseHelpHeading(line).Topics.empty())) {
        Fail(page, "misplaced or malformed topic numbers: " + line);
      }
    }
  }

  void CheckLinks(const HelpPage& page) {
    for (const QString& link : page.Links()) {
      const std::optional<int> topic = LinkedTopic(link);
      const QString path = page.Resolve(link);
      // A topic link needs a page of this language that owns the number. Any other link must lead
      // to a file in the book outside the other language's folder, so shared pictures pass and web
      // addresses do not.
      const bool isSound =
          topic ? topicOwners_.contains(*topic) : files_.contains(path) && !path.startsWith(otherFolder_);
      if (!isSound) Fail(page, "broken link " + link);
    }
  }

  void CheckTranslation(const HelpPage& page) {
    // Swaps the folder at the front: "en/01-suite/index.md" becomes "es/01-suite/index.md".
    const QString path = otherFolder_ + page.Path.mid(folder_.size());
    const auto translation = std::ranges::find(otherPages_, path, &HelpPage::Path);
    // A missing page is one fault, and its topics are not listed as well.
    if (translation == otherPages_.end()) return Fail(page, path + " is missing");
    for (const int topic : page.Topics) {
      if (std::ranges::count(translation->Topics, topic) == 0) {
        Fail(page, QString("topic %1 is missing in %2").arg(topic).arg(path));
      }
    }
  }

  void Fail(const HelpPage& page, const QString& reason) { faults_ += page.Path + ": " + reason; }

  // Held by reference, so the files must outlive the check.
  const HelpFiles& files_;
  const QString folder_;
  const QString otherFolder_;
  const std::vector<HelpPage> otherPages_;
  std::map<int, QString> topicOwners_;
  QStringList faults_;
};

}  // namespace

std::vector<NamedTopic> ReadNamedTopics(const QString& header, QStringList& faults) {
  static const QRegularExpression kTopicLine(R"(^\s*inline constexpr int (k\w+) = ([0-9]+);\s*(//.*)?$)");
  std::vector<NamedTopic> topics;
  const QStringList lines = header.split(u'\n');
  for (qsizetype index = 0; index < lines.size(); ++index) {
    const QRegularExpressionMatch match = kTopicLine.match(lines[index]);
    if (match.hasMatch()) {
      topics.push_back({match.captured(1), match.captured(2).toInt()});
    } else if (lines[index].contains(u"constexpr") && !lines[index].trimmed().startsWith(u"//")) {
      faults += QString("line %1 names no topic in the agreed form: %2").arg(index + 1).arg(lines[index].trimmed());
    }
  }
  return topics;
}

QStringList FindHelpFaults(const HelpFiles& files, std::span<const NamedTopic> opened) {
  QStringList faults = LanguageCheck(files, kEnglishHelpFolder, kSpanishHelpFolder).Run() +
                       LanguageCheck(files, kSpanishHelpFolder, kEnglishHelpFolder).Run();
  // Both languages have the same topics once the checks above pass.
  std::set<int> topics;
  for (const HelpPage& page : ReadHelpPages(files, kEnglishHelpFolder))
    topics.insert(page.Topics.begin(), page.Topics.end());
  for (const NamedTopic& topic : opened) {
    if (!topics.contains(topic.Number)) faults += QString("%1: topic %2 has no page").arg(topic.Name).arg(topic.Number);
  }
  return faults;
}

}  // namespace velquo

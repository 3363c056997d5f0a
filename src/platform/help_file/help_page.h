#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "platform/help_file/help_file.h"

namespace velquo {

// One page in one language. Its format is described in resources/help/README.md.
struct HelpPage {
  QString Path;
  QString Title;
  QString Markdown;
  std::vector<int> Topics;

  // The page under which the contents list this one: the index of its folder, or for an index that of the folder
  // above. Empty at the top level.
  QString ParentPath() const;
  // The path in the book that a relative link of this page leads to.
  QString Resolve(const QString& link) const;
  // The targets of its links and pictures, as they are written.
  QStringList Links() const;
};

// The pages of one language, in the order of the contents.
std::vector<HelpPage> ReadHelpPages(const HelpFiles& files, const QString& languageFolder);

// A heading's text taken apart: "Memories {#1010 1011}".
struct HelpHeading {
  QString Title;
  std::vector<int> Topics;
};
HelpHeading ParseHelpHeading(const QString& text);

// The number in a link such as "topic:1090".
std::optional<int> LinkedTopic(const QString& link);

}  // namespace velquo

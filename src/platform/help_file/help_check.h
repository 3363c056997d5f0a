#pragma once

#include <span>
#include <vector>

#include <QStringList>

#include "platform/help_file/help_file.h"

namespace velquo {

// A topic that the program opens by its name.
struct NamedTopic {
  QString Name;
  int Number = 0;
};

// The topics of a header that holds one on each line, as `inline constexpr int kName = 1234;`. Any other line that
// declares a constant adds a fault, so that no topic escapes the check.
std::vector<NamedTopic> ReadNamedTopics(const QString& header, QStringList& faults);

// Everything that keeps a book from being shipped, one "path: reason" for each fault, `opened` topics that the book
// lacks included.
QStringList FindHelpFaults(const HelpFiles& files, std::span<const NamedTopic> opened = {});

}  // namespace velquo

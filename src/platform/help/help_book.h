#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "platform/core/phrase.h"
#include "platform/help_file/help_page.h"

namespace velquo {

// A packed help file, read on first use. A missing or damaged file is a book without pages.
class HelpBook {
 public:
  explicit HelpBook(QString path) : path_(std::move(path)) {}

  bool HasTopic(int topic) const { return PageOfTopic(topic, Language::English) != nullptr; }

  // French readers get the English pages, Catalan readers the Spanish ones.
  static Language LanguageOfPages(Language reader);
  // In the order of the contents.
  const std::vector<HelpPage>& Pages(Language language) const;
  // These give null when there is no such page.
  const HelpPage* PageOfTopic(int topic, Language language) const;
  const HelpPage* PageAt(const QString& path, Language language) const;

  // The SVG source of a picture; empty when there is none.
  QByteArray Picture(const QString& path) const;

 private:
  const HelpFiles& Files() const;

  QString path_;
  mutable std::optional<HelpFiles> files_;
  mutable std::optional<std::vector<HelpPage>> englishPages_;
  mutable std::optional<std::vector<HelpPage>> spanishPages_;
};

}  // namespace velquo

#include "platform/help/help_book.h"

#include <algorithm>

#include <QFile>

namespace velquo {

const std::vector<HelpPage>& HelpBook::Pages(Language language) const {
  const bool readsSpanish = language == Language::Spanish || language == Language::Catalan;
  auto& pages = readsSpanish ? spanishPages_ : englishPages_;
  if (!pages) pages = ReadHelpPages(Files(), readsSpanish ? kSpanishHelpFolder : kEnglishHelpFolder);
  return *pages;
}

const HelpPage* HelpBook::PageOfTopic(int topic, Language language) const {
  for (const HelpPage& page : Pages(language)) {
    if (std::ranges::count(page.Topics, topic) > 0) return &page;
  }
  return nullptr;
}

const HelpPage* HelpBook::PageAt(const QString& path, Language language) const {
  const std::vector<HelpPage>& pages = Pages(language);
  const auto page = std::ranges::find(pages, path, &HelpPage::Path);
  return page == pages.end() ? nullptr : &*page;
}

QByteArray HelpBook::Picture(const QString& path) const {
  const auto picture = Files().find(path);
  return picture == Files().end() ? QByteArray() : picture->second;
}

const HelpFiles& HelpBook::Files() const {
  if (!files_) {
    QFile file(path_);
    files_ = UnpackHelpFiles(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()).value_or(HelpFiles());
  }
  return *files_;
}

}  // namespace velquo

/*
 * Reads a packed book once, on first need, and keeps its files and the page list of each language
 * in caches that the const methods fill. A list is not replaced once it is made, so pointers to
 * its pages can be kept as long as the book. The caches are filled without a lock, so a book is
 * for one thread at a time.
 */
#include "platform/help/help_book.h"

#include <algorithm>

#include "platform/core/files.h"

namespace velquo {
namespace {

constexpr qint64 kLargestBookBytes = 32 << 20;

// A failure gives empty files, which are cached like those of a real book, so the read is not
// tried again.
HelpFiles ReadBook(const QString& path) {
  try {
    return UnpackHelpFiles(ReadWholeFile(path, kLargestBookBytes)).value_or(HelpFiles());
  } catch (const FileError&) {
    return {};
  }
}

}  // namespace

Language HelpBook::LanguageOfPages(Language reader) {
  return reader == Language::Spanish || reader == Language::Catalan ? Language::Spanish : Language::English;
}

const std::vector<HelpPage>& HelpBook::Pages(Language language) const {
  const bool readsSpanish = LanguageOfPages(language) == Language::Spanish;
  auto& pages = readsSpanish ? spanishPages_ : englishPages_;
  if (!pages) pages = ReadHelpPages(Files(), readsSpanish ? kSpanishHelpFolder : kEnglishHelpFolder);
  return *pages;
}

const HelpPage* HelpBook::PageOfTopic(int topic, Language language) const {
  for (const HelpPage& page : Pages(language)) {
    // A topic listed by two pages leads to the one that comes first in the contents.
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
  if (!files_) files_ = ReadBook(path_);
  return *files_;
}

}  // namespace velquo

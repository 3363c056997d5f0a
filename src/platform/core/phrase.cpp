/*
 * Finds a phrase's text by stepping over the null-ended texts of the languages before it: Catalan,
 * the last, skips three.
 */
#include "platform/core/phrase.h"

#include <cstring>

namespace velquo {

QString Phrase::In(Language language) const {
  if (!IsSet()) return {};
  const char* text = translations_;
  for (int skipped = 0; skipped < static_cast<int>(language); ++skipped) text += std::strlen(text) + 1;
  return QString::fromUtf8(text);
}

QString WithColon(const QString& caption, Language language) {
  return caption + (language == Language::French ? QStringLiteral("\u00A0:") : QStringLiteral(":"));
}

}  // namespace velquo

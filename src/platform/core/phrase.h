#pragma once

#include <QString>

namespace velquo {

enum class Language { Spanish, English, French, Catalan };

inline constexpr Language kLanguages[] = {Language::Spanish, Language::English, Language::French, Language::Catalan};

// `caption` followed by its colon as the language writes it: French puts a no-break space before the colon, the other
// languages nothing. Every caption that the code joins to a colon goes through here.
QString WithColon(const QString& caption, Language language);

// One text in every language. The build makes them from resources/texts, as the `Txt::` constants.
class Phrase {
 public:
  // The empty text.
  constexpr Phrase() = default;
  // `translations` holds the UTF-8 texts in the order of `Language`, each ended by a null character.
  constexpr explicit Phrase(const char* translations) : translations_(translations) {}

  QString In(Language language) const;
  constexpr bool IsSet() const { return translations_ != nullptr; }

 private:
  const char* translations_ = nullptr;
};

}  // namespace velquo

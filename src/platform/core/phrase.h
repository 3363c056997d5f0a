#pragma once

#include <QString>

namespace velquo {

enum class Language { Spanish, English, French, Catalan };

inline constexpr Language kLanguages[] = {Language::Spanish, Language::English, Language::French, Language::Catalan};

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

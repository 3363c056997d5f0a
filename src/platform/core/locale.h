#pragma once

#include <QLocale>

#include "platform/core/number_format.h"
#include "platform/core/phrase.h"

namespace velquo {

// How the user reads: the language of the texts and the form of numbers. Core code is handed one of these.
struct Locale {
  Language TextLanguage = Language::Spanish;
  NumberFormat Numbers;

  QString Text(Phrase phrase) const { return phrase.In(TextLanguage); }
  // A caption and its colon, in the way of the language.
  QString WithColon(const QString& caption) const { return velquo::WithColon(caption, TextLanguage); }
  QString WithColon(Phrase caption) const { return WithColon(Text(caption)); }

  // Gives the names of months and weekdays in the language of the texts.
  QLocale DateNames() const {
    constexpr QLocale::Language kQtLanguages[] = {QLocale::Spanish, QLocale::English, QLocale::French,
                                                  QLocale::Catalan};
    return QLocale(kQtLanguages[static_cast<int>(TextLanguage)]);
  }
};

}  // namespace velquo

#pragma once

#include <QUrl>

#include "platform/core/locale.h"

namespace velquo {

// Links that open a new mail to the maker.
QUrl ContactMail(const Locale& locale);
// A form for reporting mistakes in the program's texts.
QUrl LanguageErrorReport(const Locale& locale);

}  // namespace velquo

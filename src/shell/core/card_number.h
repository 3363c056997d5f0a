#pragma once

#include "platform/core/locale.h"

namespace velquo {

// Names the issuer of a payment card and says whether its check digit is right. The verdict never holds the number.
QString CheckCardNumber(const QString& number, const Locale& locale);

}  // namespace velquo

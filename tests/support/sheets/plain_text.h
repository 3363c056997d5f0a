#pragma once

#include <QStringList>

#include "platform/sheet/sheet.h"

namespace velquo {

// The sheet as it comes out on A4, with a character for each print column. Every line ends with "\n", and "\f" stands
// between pages.
QString PlainText(const Sheet& sheet);

// Only the words: the lines that are not empty, each run of blanks reduced to one.
QStringList PlainLines(const Sheet& sheet);

}  // namespace velquo

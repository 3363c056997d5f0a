/*
 * Turns the conversion history into a printable sheet, one line per entry.
 */
#pragma once

#include <QStringList>

#include "platform/core/locale.h"
#include "platform/sheet/sheet.h"

namespace velquo::units {

Sheet HistorySheet(const Locale& locale, const QStringList& history);

}  // namespace velquo::units

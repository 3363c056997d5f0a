/*
 * Declares the functions that lay out the calculator's history and auxiliary display as sheets for
 * printing.
 */
#pragma once

#include <QStringList>

#include "platform/core/locale.h"
#include "platform/sheet/sheet.h"

namespace velquo::calculator {

Sheet HistorySheet(const Locale& locale, const QStringList& lines);

Sheet AuxiliaryDisplaySheet(const Locale& locale, const QStringList& operands, const QStringList& results);

}  // namespace velquo::calculator

#pragma once

#include <QStringList>

#include "platform/core/locale.h"
#include "platform/sheet/sheet.h"

namespace velquo::stopwatch {

// One quoted entry a line. Throws FileError on a failure, which leaves the old file intact.
void SaveLapTimesFile(const QString& path, const QStringList& laps);

Sheet LapTimesSheet(const Locale& locale, const QStringList& laps);

}  // namespace velquo::stopwatch

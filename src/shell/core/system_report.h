#pragma once

#include <QDateTime>

#include "shell/core/session.h"

namespace velquo {

// The operating system's name, or a word for an unknown one.
QString GetWindowsVersionName(const Locale& locale);

// What a technician asks about the computer and the installation, a fact to a line.
QString BuildSystemReport(const Session& session, int sessionCounter, const QString& programFile, const QDateTime& now);

}  // namespace velquo

#pragma once

#include <optional>

#include <QString>
#include <QTime>

namespace velquo {

// Reads "h:mm" or "h:mm:ss" on the 24-hour clock, each part with one or two digits. Blanks around it are ignored.
std::optional<QTime> ParseTimeOfDay(const QString& text);

}  // namespace velquo

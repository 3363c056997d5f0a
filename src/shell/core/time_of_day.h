#pragma once

#include <optional>

#include <QString>
#include <QTime>

namespace velquo {

// Reads "h:mm" or "h:mm:ss" on the 24-hour clock, each part with one or two digits. Blanks around it are ignored.
std::optional<QTime> ParseTimeOfDay(const QString& text);

// Such a time written "h:mm" or "h:mm:ss", the hour as typed: "7:5" gives "7:05" and "1:2:3" "1:02:03".
std::optional<QString> NormalisedTimeOfDay(const QString& text);

}  // namespace velquo

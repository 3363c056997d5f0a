#include "shell/core/time_of_day.h"

#include <QRegularExpression>

namespace velquo {

std::optional<QTime> ParseTimeOfDay(const QString& text) {
  const QRegularExpressionMatch parts =
      QRegularExpression("^([0-9]{1,2}):([0-9]{1,2})(?::([0-9]{1,2}))?$").match(text.trimmed());
  const QTime time(parts.captured(1).toInt(), parts.captured(2).toInt(), parts.captured(3).toInt());
  return parts.hasMatch() && time.isValid() ? std::optional(time) : std::nullopt;
}

}  // namespace velquo

#include "shell/core/time_of_day.h"

#include <QRegularExpression>

namespace velquo {

namespace {

QRegularExpressionMatch TimeParts(const QString& text) {
  static const QRegularExpression kPattern("^([0-9]{1,2}):([0-9]{1,2})(?::([0-9]{1,2}))?$");
  return kPattern.match(text.trimmed());
}

}  // namespace

std::optional<QTime> ParseTimeOfDay(const QString& text) {
  const QRegularExpressionMatch parts = TimeParts(text);
  const QTime time(parts.captured(1).toInt(), parts.captured(2).toInt(), parts.captured(3).toInt());
  return parts.hasMatch() && time.isValid() ? std::optional(time) : std::nullopt;
}

std::optional<QString> NormalisedTimeOfDay(const QString& text) {
  if (!ParseTimeOfDay(text)) return std::nullopt;
  const QRegularExpressionMatch parts = TimeParts(text);
  QString written = parts.captured(1) + u':' + parts.captured(2).rightJustified(2, u'0');
  if (parts.hasCaptured(3)) written += u':' + parts.captured(3).rightJustified(2, u'0');
  return written;
}

}  // namespace velquo

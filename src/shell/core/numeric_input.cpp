/*
 * Filters single keys for numeric boxes and picks a number out of a longer text; the two functions
 * share only the digit test.
 */
#include "shell/core/numeric_input.h"

namespace velquo {
namespace {

// In the order of FieldClass.
constexpr QStringView kKeysBesidesDigits[] = {u"-.,eE\b\r", u".,eE\b", u"-.,\b", u"\b", u""};

// Takes ASCII digits only, whereas QChar::isDigit also accepts those of other scripts.
bool IsDigit(QChar character) { return character >= u'0' && character <= u'9'; }

bool HasDigitAt(QStringView text, qsizetype index) { return index >= 0 && index < text.size() && IsDigit(text[index]); }

}  // namespace

QChar FilterNumericKey(QChar key, FieldClass fieldClass, NumberFormat format) {
  if (!IsDigit(key) && !kKeysBesidesDigits[static_cast<int>(fieldClass)].contains(key)) return {};
  return key == u',' || key == u'.' ? format.DecimalSeparator() : key;
}

QString ExtractNumberPart(QStringView text, TextSide side, NumberFormat format) {
  const qsizetype firstDigit = text.startsWith(u'-') ? 1 : 0;
  // Without a digit at the chosen end there is no number, so ".5" gives nothing at its start.
  // Empty text stops here too.
  if (!HasDigitAt(text, side == TextSide::Start ? firstDigit : text.size() - 1)) return {};
  // Going from long to short makes the first match the longest: the end of "-3;7" fails as "-3;7",
  // "3;7" and ";7", then gives "7".
  for (qsizetype length = text.size(); length > 0; --length) {
    const QStringView part = side == TextSide::Start ? text.first(length) : text.last(length);
    if (format.Parse(part)) return part.trimmed().toString();
  }
  return {};
}

}  // namespace velquo

#include "platform/core/text_encoding.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace velquo {
namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// The bytes 0x80 to 0x9F; all others are as in Latin-1. The five that have no character keep their own number.
constexpr char16_t kFirstSpecialByte = 0x80;
constexpr std::u16string_view kSpecialCharacters = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(kSpecialCharacters.size() == 32);

constexpr bool IsSpecialByte(char16_t code) {
  return code >= kFirstSpecialByte && code < kFirstSpecialByte + kSpecialCharacters.size();
}

std::optional<char> ByteOf(QChar character) {
  const char16_t code = character.unicode();
  if (code <= 0xFF && !IsSpecialByte(code)) return static_cast<char>(code);
  const std::size_t index = kSpecialCharacters.find(code);
  if (index == std::u16string_view::npos) return std::nullopt;
  return static_cast<char>(kFirstSpecialByte + index);
}

}  // namespace

QString DecodeWindows1252(QByteArrayView bytes) {
  QString text = QString::fromLatin1(bytes);
  for (QChar& character : text) {
    if (IsSpecialByte(character.unicode())) character = kSpecialCharacters[character.unicode() - kFirstSpecialByte];
  }
  return text;
}

QByteArray EncodeWindows1252(QStringView text) {
  QByteArray bytes(text.size(), Qt::Uninitialized);
  std::ranges::transform(text, bytes.begin(), [](QChar character) { return ByteOf(character).value_or('?'); });
  return bytes;
}

bool FitsWindows1252(QStringView text) {
  return std::ranges::all_of(text, [](QChar character) { return ByteOf(character).has_value(); });
}

QString DecodeFileText(QByteArrayView bytes) {
  const QByteArrayView mark(kByteOrderMark);
  return bytes.startsWith(mark) ? QString::fromUtf8(bytes.sliced(mark.size())) : DecodeWindows1252(bytes);
}

QByteArray EncodeFileText(QStringView text) {
  QByteArray bytes = EncodeWindows1252(text);
  if (DecodeFileText(bytes) == text) return bytes;
  return kByteOrderMark + text.toUtf8();
}

}  // namespace velquo

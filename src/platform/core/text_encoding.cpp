#include "platform/core/text_encoding.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include <QStringDecoder>
#include <QStringEncoder>

namespace velquo {
namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr char kLittleEndianMark[] = "\xFF\xFE";
constexpr char kBigEndianMark[] = "\xFE\xFF";
// A second mark is a character of the text, and a sequence cut short at the end is no character.
constexpr auto kExactly = QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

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

DecodedText DecodeText(QByteArrayView bytes) {
  using enum TextForm::Encoding;
  const auto decodeUtf16 = [bytes](TextForm::Encoding encoding, QStringConverter::Encoding converter) {
    QStringDecoder utf16(converter, kExactly);
    return DecodedText{utf16.decode(bytes.sliced(2)), {encoding, true}};
  };
  if (bytes.startsWith(QByteArrayView(kLittleEndianMark))) {
    return decodeUtf16(Utf16LittleEndian, QStringConverter::Utf16LE);
  }
  if (bytes.startsWith(QByteArrayView(kBigEndianMark))) return decodeUtf16(Utf16BigEndian, QStringConverter::Utf16BE);
  const QByteArrayView mark(kByteOrderMark);
  const bool hasMark = bytes.startsWith(mark);
  const QByteArrayView body = bytes.sliced(hasMark ? mark.size() : 0);
  QStringDecoder utf8(QStringConverter::Utf8, kExactly);
  QString text = utf8.decode(body);
  if (!utf8.hasError()) return {std::move(text), {Utf8, hasMark}};
  return {DecodeWindows1252(body), {Windows1252, hasMark}};
}

QByteArray EncodeText(QStringView text, const TextForm& form) {
  using enum TextForm::Encoding;
  switch (form.TextEncoding) {
    case Utf16LittleEndian:
    case Utf16BigEndian: {
      const bool isLittle = form.TextEncoding == Utf16LittleEndian;
      QStringEncoder utf16(isLittle ? QStringConverter::Utf16LE : QStringConverter::Utf16BE, kExactly);
      return QByteArray(isLittle ? kLittleEndianMark : kBigEndianMark) + QByteArray(utf16.encode(text));
    }
    case Utf8:
    case Windows1252: {
      QByteArray bytes = form.HasByteOrderMark ? QByteArray(kByteOrderMark) : QByteArray();
      return bytes + (form.TextEncoding == Utf8 ? text.toUtf8() : EncodeWindows1252(text));
    }
  }
  return {};
}

QString DecodeFileText(QByteArrayView bytes) { return DecodeText(bytes).Text; }

QByteArray EncodeFileText(QStringView text) {
  QByteArray bytes = EncodeWindows1252(text);
  if (DecodeFileText(bytes) == text) return bytes;
  return kByteOrderMark + text.toUtf8();
}

}  // namespace velquo

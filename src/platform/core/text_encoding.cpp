#include "platform/core/text_encoding.h"

#include <algorithm>
#include <cstring>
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

// Characters are converted a run at a time where the run has none of the special bytes, in a loop the compiler
// turns into a few vector instructions; the rest go one by one.
constexpr qsizetype kRun = 16;

// The run as characters, unless it holds a special byte.
bool WidenRun(const char* in, char16_t* out) {
  unsigned char run[kRun];
  std::memcpy(run, in, sizeof run);
  unsigned special = 0;
  char16_t wide[kRun];
  for (qsizetype k = 0; k < kRun; ++k) {
    special |= unsigned(IsSpecialByte(run[k]));
    wide[k] = run[k];
  }
  if (special != 0) return false;
  std::memcpy(out, wide, sizeof wide);
  return true;
}

// The run as bytes, unless it holds a character that is not its own byte.
bool NarrowRun(const char16_t* in, char* out) {
  char16_t run[kRun];
  std::memcpy(run, in, sizeof run);
  unsigned other = 0;
  char narrow[kRun];
  for (qsizetype k = 0; k < kRun; ++k) {
    other |= unsigned(run[k] > 0xFF) | unsigned(IsSpecialByte(run[k]));
    narrow[k] = static_cast<char>(run[k]);
  }
  if (other != 0) return false;
  std::memcpy(out, narrow, sizeof narrow);
  return true;
}

}  // namespace

QString DecodeWindows1252(QByteArrayView bytes) {
  // Latin-1 tells the null text from the empty one.
  if (bytes.isEmpty()) return QString::fromLatin1(bytes);
  QString text(bytes.size(), Qt::Uninitialized);
  const char* in = bytes.data();
  char16_t* out = reinterpret_cast<char16_t*>(text.data());
  const qsizetype size = bytes.size();
  for (qsizetype i = 0; i < size;) {
    if (size - i >= kRun && WidenRun(in + i, out + i)) {
      i += kRun;
      continue;
    }
    for (const qsizetype end = std::min(size, i + kRun); i < end; ++i) {
      const auto byte = static_cast<unsigned char>(in[i]);
      out[i] = IsSpecialByte(byte) ? kSpecialCharacters[byte - kFirstSpecialByte] : byte;
    }
  }
  return text;
}

QByteArray EncodeWindows1252(QStringView text) {
  QByteArray bytes(text.size(), Qt::Uninitialized);
  const char16_t* in = text.utf16();
  char* out = bytes.data();
  const qsizetype size = text.size();
  for (qsizetype i = 0; i < size;) {
    if (size - i >= kRun && NarrowRun(in + i, out + i)) {
      i += kRun;
      continue;
    }
    for (const qsizetype end = std::min(size, i + kRun); i < end; ++i) out[i] = ByteOf(QChar(in[i])).value_or('?');
  }
  return bytes;
}

bool FitsWindows1252(QStringView text) {
  return std::ranges::all_of(text, [](QChar character) { return ByteOf(character).has_value(); });
}

namespace {

// The length of the bytes up to the end of their last whole UTF-8 character.
qsizetype WholeUtf8Length(QByteArrayView bytes) {
  const qsizetype size = bytes.size();
  for (qsizetype i = size - 1; i >= 0 && i >= size - 4; --i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte < 0x80) break;
    if (byte < 0xC0) continue;
    const qsizetype length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
    return i + length > size ? i : size;
  }
  return size;
}

// Decoding stops at the first fault, a piece at a time, so that a large Windows-1252 file is not decoded twice over.
std::optional<QString> DecodeUtf8(QByteArrayView bytes) {
  constexpr qsizetype kPiece = qsizetype{1} << 20;
  if (WholeUtf8Length(bytes) != bytes.size()) return std::nullopt;
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  // A byte gives at most one UTF-16 unit.
  QString text(bytes.size(), Qt::Uninitialized);
  QChar* end = text.data();
  for (qsizetype at = 0; at < bytes.size(); at += kPiece) {
    end = utf8.appendToBuffer(end, bytes.sliced(at, std::min(kPiece, bytes.size() - at)));
    if (utf8.hasError()) return std::nullopt;
  }
  text.truncate(end - text.data());
  return text;
}

}  // namespace

DecodedText DecodeText(QByteArrayView bytes, bool isWholeFile) {
  using enum TextForm::Encoding;
  const auto decodeUtf16 = [bytes, isWholeFile](TextForm::Encoding encoding, QStringConverter::Encoding converter) {
    QStringDecoder utf16(converter, kExactly);
    const QByteArrayView body = bytes.sliced(2);
    return DecodedText{utf16.decode(isWholeFile ? body : body.first(body.size() & ~qsizetype{1})), {encoding, true}};
  };
  if (bytes.startsWith(QByteArrayView(kLittleEndianMark))) {
    return decodeUtf16(Utf16LittleEndian, QStringConverter::Utf16LE);
  }
  if (bytes.startsWith(QByteArrayView(kBigEndianMark))) return decodeUtf16(Utf16BigEndian, QStringConverter::Utf16BE);
  const QByteArrayView mark(kByteOrderMark);
  const bool hasMark = bytes.startsWith(mark);
  const QByteArrayView body = bytes.sliced(hasMark ? mark.size() : 0);
  if (std::optional<QString> text = DecodeUtf8(isWholeFile ? body : body.first(WholeUtf8Length(body)))) {
    return {*std::move(text), {Utf8, hasMark}};
  }
  return {DecodeWindows1252(body), {Windows1252, hasMark}};
}

QByteArray EncodeText(QStringView text, const TextForm& form) {
  using enum TextForm::Encoding;
  switch (form.TextEncoding) {
    case Utf16LittleEndian:
    case Utf16BigEndian: {
      const bool isLittle = form.TextEncoding == Utf16LittleEndian;
      QStringEncoder utf16(isLittle ? QStringConverter::Utf16LE : QStringConverter::Utf16BE, kExactly);
      const QByteArray mark =
          form.HasByteOrderMark ? QByteArray(isLittle ? kLittleEndianMark : kBigEndianMark) : QByteArray();
      return mark + QByteArray(utf16.encode(text));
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

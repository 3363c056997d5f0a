#include <algorithm>

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "platform/core/files.h"
#include "statistics/core/csv/csv_conversion.h"

namespace velquo::statistics {
namespace {

// A file is read and decoded a piece at a time.
constexpr qsizetype kReadPiece = qsizetype{1} << 22;

// Of the bytes of a text, where the piece that begins at `from` ends: at most `kReadPiece` later, and never within a
// character, so that each piece decodes as it would within the whole.
qsizetype PieceEnd(QByteArrayView bytes, qsizetype from, TextForm::Encoding encoding) {
  using enum TextForm::Encoding;
  qsizetype end = std::min(bytes.size(), from + kReadPiece);
  if (end == bytes.size()) return end;
  switch (encoding) {
    case Utf8:
      // Back to the first byte of a character.
      while (end > from + 1 && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80) --end;
      return end;
    case Utf16LittleEndian:
    case Utf16BigEndian: {
      end = from + ((end - from) & ~qsizetype{1});
      const bool isLittle = encoding == Utf16LittleEndian;
      const auto high = static_cast<unsigned char>(bytes[end - (isLittle ? 1 : 2)]);
      // A unit that begins a surrogate pair stays with the one that ends it.
      return (high & 0xFC) == 0xD8 && end - from > 2 ? end - 2 : end;
    }
    case Windows1252:
      return end;
  }
  return end;
}

}  // namespace

std::optional<DecodedText> ReadCsvSource(const QString& path, qint64 maxBytes, const CsvProgress& carryOn) {
  using enum TextForm::Encoding;
  // A pipe or a device might never end.
  if (!QFileInfo(path).isFile()) throw FileError("no such file");
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw FileError("cannot open the file");
  const qint64 size = file.size();
  if (size > maxBytes) throw FileError("the file is too large");
  // Reading is the first half of the work, decoding the second.
  const auto report = [&carryOn, size](double half, qsizetype done) {
    return !carryOn || carryOn((half + double(done) / double(std::max<qint64>(size, 1))) / 2);
  };
  QByteArray bytes(size, Qt::Uninitialized);
  qint64 read = 0;
  while (read < size) {
    const qint64 piece = file.read(bytes.data() + read, std::min<qint64>(kReadPiece, size - read));
    if (piece <= 0) break;
    read += piece;
    if (!report(0, read)) return std::nullopt;
  }
  if (file.error() != QFile::NoError) throw FileError("cannot read the file");
  bytes.truncate(read);

  // The form as DecodeText tells it: by the mark, else UTF-8 where every piece is UTF-8, else Windows-1252.
  TextForm form;
  qsizetype markSize = 0;
  if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
    form = {bytes[0] == '\xFF' ? Utf16LittleEndian : Utf16BigEndian, true};
    markSize = 2;
  } else if (bytes.startsWith("\xEF\xBB\xBF")) {
    form = {Utf8, true};
    markSize = 3;
  }
  const QByteArrayView body = QByteArrayView(bytes).sliced(markSize);
  bool isStopped = false;
  // Nothing where the text is not UTF-8 or the work is stopped.
  const auto decodeWith = [&](QStringConverter::Encoding encoding) -> std::optional<QString> {
    // A sequence cut short is a fault, and a mark within the text is a character of it.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text(body.size(), Qt::Uninitialized);
    QChar* end = text.data();
    for (qsizetype at = 0; at < body.size();) {
      const qsizetype pieceEnd = PieceEnd(body, at, form.TextEncoding);
      end = decoder.appendToBuffer(end, body.sliced(at, pieceEnd - at));
      if (decoder.hasError() && encoding == QStringConverter::Utf8) return std::nullopt;
      at = pieceEnd;
      isStopped = !report(1, at + markSize);
      if (isStopped) return std::nullopt;
    }
    text.truncate(end - text.data());
    return text;
  };
  std::optional<QString> text;
  if (form.TextEncoding != Utf8) {
    text = decodeWith(form.TextEncoding == Utf16LittleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
  } else if (text = decodeWith(QStringConverter::Utf8); !text && !isStopped) {
    form.TextEncoding = Windows1252;
    text.emplace();
    text->reserve(body.size());
    for (qsizetype at = 0; at < body.size() && !isStopped; at += kReadPiece) {
      *text += DecodeWindows1252(body.sliced(at, std::min(kReadPiece, body.size() - at)));
      isStopped = !report(1, std::min(at + kReadPiece, body.size()) + markSize);
    }
  }
  if (isStopped) return std::nullopt;
  return DecodedText{*std::move(text), form};
}

}  // namespace velquo::statistics

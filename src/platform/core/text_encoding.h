#pragma once

#include <QByteArray>
#include <QString>

namespace velquo {

// Every byte has a character, so decoding and encoding again gives the same bytes.
QString DecodeWindows1252(QByteArrayView bytes);
// A character that the code page lacks becomes "?".
QByteArray EncodeWindows1252(QStringView text);
bool FitsWindows1252(QStringView text);

// How the bytes of a text file stand for its characters.
struct TextForm {
  enum class Encoding { Utf8, Utf16LittleEndian, Utf16BigEndian, Windows1252 };
  Encoding TextEncoding = Encoding::Utf8;
  bool HasByteOrderMark = false;
  friend bool operator==(const TextForm&, const TextForm&) = default;
};
struct DecodedText {
  QString Text;
  TextForm Form;
};
// The one way the program reads a text file. A byte-order mark decides: UTF-8, or UTF-16 in either byte order;
// without one, a text that is valid UTF-8 is UTF-8, as editors write it, and any other is Windows-1252. Bytes behind a
// UTF-8 mark that are not UTF-8 are read as Windows-1252 too, so that none is lost. Of the first bytes of a file, not
// `isWholeFile`, a character cut short at their end is left out.
DecodedText DecodeText(QByteArrayView bytes, bool isWholeFile = true);
// The text in the form it was read in, behind its mark if the form has one. A character that Windows-1252 lacks
// becomes "?".
QByteArray EncodeText(QStringView text, const TextForm& form);

QString DecodeFileText(QByteArrayView bytes);
// Our text files are Windows-1252. Only a text that does not read back so is stored as UTF-8, behind a byte-order
// mark.
QByteArray EncodeFileText(QStringView text);

}  // namespace velquo

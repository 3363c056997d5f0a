#pragma once

#include <QByteArray>
#include <QString>

namespace velquo {

// Every byte has a character, so decoding and encoding again gives the same bytes.
QString DecodeWindows1252(QByteArrayView bytes);
// A character that the code page lacks becomes "?".
QByteArray EncodeWindows1252(QStringView text);
bool FitsWindows1252(QStringView text);

// Our text files are Windows-1252. Only a text that does not fit is stored as UTF-8, behind a byte-order mark.
QString DecodeFileText(QByteArrayView bytes);
QByteArray EncodeFileText(QStringView text);

}  // namespace velquo

#include "platform/help_file/help_file.h"

#include <QCborMap>
#include <QCborValue>
#include <QCryptographicHash>

namespace velquo {
namespace {

// A book is the signature, a checksum of the rest, and a compressed CBOR map from paths to contents.
constexpr QByteArrayView kSignature = "Velquo help 1\n";
constexpr auto kChecksum = QCryptographicHash::Sha1;

QByteArray HeaderFor(const QByteArray& body) {
  return kSignature.toByteArray() + QCryptographicHash::hash(body, kChecksum);
}

}  // namespace

QByteArray PackHelpFiles(const HelpFiles& files) {
  QCborMap map;
  for (const auto& [path, content] : files) map.insert(path, content);
  const QByteArray body = qCompress(map.toCborValue().toCbor());
  return HeaderFor(body) + body;
}

std::optional<HelpFiles> UnpackHelpFiles(const QByteArray& book) {
  const QByteArray body = book.mid(kSignature.size() + QCryptographicHash::hashLength(kChecksum));
  if (!book.startsWith(HeaderFor(body))) return std::nullopt;
  const QCborMap map = QCborValue::fromCbor(qUncompress(body)).toMap();
  HelpFiles files;
  for (const auto& [path, content] : map) files.emplace(path.toString(), content.toByteArray());
  return files;
}

}  // namespace velquo

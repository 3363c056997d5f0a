#include "platform/system/links.h"

#include <QRegularExpression>

namespace velquo {
namespace {

// "example.org", "example.org:8080/news", but not "mailto:someone" or "../notes".
bool StartsWithHostName(const QString& text) {
  return text.contains(QRegularExpression(R"(^[\p{L}\d][\p{L}\d.-]*(:\d+)?([/?#]|$))"));
}

QByteArray Encoded(QString text) {
  return QUrl::toPercentEncoding(text.replace(QRegularExpression("\r\n?|\n"), "\r\n"));
}

}  // namespace

std::optional<QUrl> WebPageUrl(const QString& text) {
  const QString address = text.trimmed();
  const QUrl url(StartsWithHostName(address) ? "https://" + address : address);
  const bool isWebPage = url.scheme() == "http" || url.scheme() == "https";
  if (!url.isValid() || !isWebPage || url.host().isEmpty()) return std::nullopt;
  return url;
}

QUrl MailUrl(const QString& address, const QString& subject, const QString& body) {
  return QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(address, "@") + "?subject=" + Encoded(subject) +
                           "&body=" + Encoded(body));
}

}  // namespace velquo

#pragma once

#include <optional>

#include <QString>
#include <QUrl>

namespace velquo {

// The http or https page that a typed address means; "www.example.org/news" gets "https://". Nothing for any other
// text, so that an address can never open a local file or run a program.
std::optional<QUrl> WebPageUrl(const QString& text);

// A new mail. All three are plain texts, and none can add a field to the link. Line breaks become CR LF.
QUrl MailUrl(const QString& address, const QString& subject, const QString& body);

}  // namespace velquo

#pragma once

#include <map>
#include <optional>

#include <QByteArray>
#include <QString>

namespace velquo {

// The pages and pictures of one book by their paths: "en/01-suite/index.md", "pictures/triangle.svg".
using HelpFiles = std::map<QString, QByteArray>;

inline constexpr char kEnglishHelpFolder[] = "en/";
inline constexpr char kSpanishHelpFolder[] = "es/";

QByteArray PackHelpFiles(const HelpFiles& files);

// Gives nothing for what is not a whole, undamaged book.
std::optional<HelpFiles> UnpackHelpFiles(const QByteArray& book);

}  // namespace velquo

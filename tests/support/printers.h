#pragma once

#include <ostream>

#include <QString>

// Lets a failed expectation show a QString as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

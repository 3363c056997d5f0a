#pragma once

#include <QString>

namespace velquo {

inline constexpr char kProductName[] = "Velquo Orbena";

struct VersionNumbers {
  int Major;
  int Minor;
  int Revision;
};

// The version and the addresses are chosen when the program is built.
VersionNumbers ProductVersion();
QString DefaultWebAddress();
QString ProductsPageAddress();
QString OnlineInfoPageAddress();
QString ContactMailAddress();

}  // namespace velquo

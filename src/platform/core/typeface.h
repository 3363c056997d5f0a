#pragma once

#include <QString>

namespace velquo {

// The kinds of letter that windows and printouts are set in.
enum class Typeface { Sans, Serif, Mono, Lcd };

inline QString FamilyName(Typeface typeface) {
  switch (typeface) {
    case Typeface::Sans:
      return "Liberation Sans";
    case Typeface::Serif:
      return "Liberation Serif";
    case Typeface::Mono:
      return "Liberation Mono";
    case Typeface::Lcd:
      return "DSEG7 Classic";
  }
  return {};
}

}  // namespace velquo

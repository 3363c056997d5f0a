#pragma once

#include <QString>

namespace velquo {

// The kinds of letter that windows and printouts are set in.
// Signs is the shipped face with the mathematical, astronomical and arrow signs that the others lack.
enum class Typeface { Sans, Serif, Mono, Lcd, Signs };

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
    case Typeface::Signs:
      return "DejaVu Sans";
  }
  return {};
}

}  // namespace velquo

#pragma once

#include <span>

#include "platform/core/phrase.h"

namespace velquo::scientific {

struct PhysicalConstant {
  Phrase Name;
  double Value;
  // Follows the name on the result line; empty for a constant without dimension.
  const char* Unit;
};

// The 40 constants, in the order of their Spanish names, which is also their order in every language: the list shows
// each with its number, from "01 " to "40 ".
std::span<const PhysicalConstant> PhysicalConstantsTable();

}  // namespace velquo::scientific

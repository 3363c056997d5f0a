#pragma once

#include "shell/core/help_topics.h"

// The periodic table's pages of isotopes in the manual, which the build generates and the window's menu opens.

namespace velquo::elements {

// One page of the natural isotopes. Where mass numbers interleave, neighbouring pages share an element.
struct IsotopePage {
  const char* MenuEntry;
  const char* Range;
  int FirstElement;
  int LastElement;
  int Topic;
};

inline constexpr IsotopePage kIsotopePages[] = {
    {"isotopohidro", "1H - 40Ar", 1, 19, 3014},      {"isotopocal", "40Ca - 81Br", 20, 35, 3015},
    {"isotoposelen", "74Se - 109Ag", 34, 47, 3016},  {"isotopocadmio", "106Cd - 139La", 48, 57, 3017},
    {"isotopocerio", "136Ce - 169Tm", 58, 69, 3018}, {"isotopoyterb", "168Yb - 205Tl", 70, 81, 3019},
    {"isotopoplomo", "204Pb - 238U", 82, 92, 3020},
};

}  // namespace velquo::elements

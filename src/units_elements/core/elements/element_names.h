#pragma once

#include <QString>

#include "platform/core/phrase.h"

// `z` is an atomic number, from 1 to `kElementCount`.

namespace velquo::elements {

QString ElementSymbol(int z);
QString GetElementName(int z, Language language);
// "1, Hidrógeno, Hydrogen, Hydrogène, Hidrogen"
QString NumberAndAllNames(int z);

}  // namespace velquo::elements

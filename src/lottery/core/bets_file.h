#pragma once

#include "lottery/core/bet_list.h"

// A ".lot" file: the count of bets, a line of quoted cells for each bet, and a line "number,count" for each number.
// Both functions throw FileError. The reader takes a file whole or not at all: every line must hold its values and
// nothing more, and the counts must be those of the bets.

namespace velquo::lottery {

BetList ReadBetsFile(const QString& path);
void WriteBetsFile(const QString& path, const BetList& list);

}  // namespace velquo::lottery

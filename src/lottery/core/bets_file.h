#pragma once

#include "lottery/core/bet_list.h"

// A ".lot" file: the count of bets, a line of quoted cells for each bet, and a line "number,count" for each number.
// Both functions throw FileError.

namespace velquo::lottery {

BetList ReadBetsFile(const QString& path);
void WriteBetsFile(const QString& path, const BetList& list);

}  // namespace velquo::lottery

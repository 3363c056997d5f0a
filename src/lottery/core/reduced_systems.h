#pragma once

#include <vector>

#include "lottery/core/numbers.h"

namespace velquo::lottery {

inline constexpr int kSmallestReducedSystem = 8;
inline constexpr int kLargestReducedSystem = 12;

// A few single bets over 8 to 12 numbers, of which one has five hits or more whenever the six drawn are among `marked`.
std::vector<NumberSet> BuildReductionTable(NumberSet marked);

}  // namespace velquo::lottery

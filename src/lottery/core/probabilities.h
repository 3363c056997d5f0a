#pragma once

#include <array>

#include "platform/core/locale.h"

namespace velquo::lottery {

// The hit classes come in the order 6, 5 with the complementary, 5, 4, 3, 2, 1 and 0.
inline constexpr int kHitClassCount = 8;

struct HitProbability {
  QString Percentage;
  // The name of the class, and its odds.
  QString Description;
};

// For a `betSize` that is no bet's there are only the names of the classes.
std::array<HitProbability, kHitClassCount> HitProbabilities(int betSize, const Locale& locale);

// Tells how many single bets one of that size is worth.
QString BetEquivalence(int betSize, const Locale& locale);

}  // namespace velquo::lottery

#pragma once

#include <functional>

#include <QString>

#include "platform/core/number_format.h"

namespace velquo::matrices {

// The calculator's random key, as the random fill presses it.
struct RandomKey {
  // One draw of the key by its current base, from its generator, which is seeded once per run: from 0 to the whole
  // part of the base, rounded to `Decimals()` decimals.
  std::function<double()> Draw;
  // As many as the first decimal digit of the key's base.
  std::function<int()> Decimals = [] { return 0; };
};

// One press of the key: the text that it leaves on the display.
QString DrawRandomEntry(const RandomKey& key, const NumberFormat& numbers);

}  // namespace velquo::matrices

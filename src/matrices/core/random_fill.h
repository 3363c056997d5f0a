#pragma once

#include <functional>

#include <QString>

#include "platform/core/number_format.h"

namespace velquo::matrices {

// The calculator's random key, as the random fill presses it.
struct RandomKey {
  // Uniform in [0, 1), from the key's generator, which is seeded once per run.
  std::function<double()> Uniform;
  // The key draws from 0 to the whole part of its base, with as many decimals as the base's first decimal digit.
  std::function<double()> Base = [] { return 100.0; };
};

// One press of the key: the text that it leaves on the display.
QString DrawRandomEntry(const RandomKey& key, const NumberFormat& numbers);

}  // namespace velquo::matrices

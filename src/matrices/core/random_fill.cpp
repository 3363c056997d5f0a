/*
 * Draws once from the random key and writes the number under a pattern with one 0 per decimal:
 * "0.000" for 3.
 */
#include "matrices/core/random_fill.h"

#include <string>

namespace velquo::matrices {

QString DrawRandomEntry(const RandomKey& key, const NumberFormat& numbers) {
  const int decimals = key.Decimals();
  const std::string pattern = decimals == 0 ? "0" : "0." + std::string(decimals, '0');
  return numbers.Text(key.Draw(), pattern);
}

}  // namespace velquo::matrices

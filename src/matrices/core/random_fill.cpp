#include "matrices/core/random_fill.h"

#include <cmath>
#include <string>

namespace velquo::matrices {

QString DrawRandomEntry(const RandomKey& key, const NumberFormat& numbers) {
  const double base = key.Base();
  const double whole = std::floor(base);
  const int decimals = static_cast<int>(std::lround(10 * (base - whole)));
  const std::string pattern = decimals == 0 ? "0" : "0." + std::string(decimals, '0');
  return numbers.Text(whole * key.Uniform(), pattern);
}

}  // namespace velquo::matrices

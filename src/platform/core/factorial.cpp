#include "platform/core/factorial.h"

#include <cmath>

namespace velquo {

double FactorialOf(int n) {
  // The product is carried in two doubles, High + Low, with every product of High exact: it keeps about 106 bits
  // however many factors it has, so that its one rounding, at the end, gives the nearest double.
  double high = 1;
  double low = 0;
  for (int factor = 2; factor <= n; ++factor) {
    const double product = high * factor;
    const double rest = std::fma(high, factor, -product) + low * factor;
    high = product + rest;
    low = rest - (high - product);
  }
  return high;
}

}  // namespace velquo

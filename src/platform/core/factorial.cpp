#include "platform/core/factorial.h"

#include "platform/core/double_double.h"

namespace velquo {

double FactorialOf(int n) {
  // The product is carried in two doubles, High + Low, with every product of High exact: it keeps about 106 bits
  // however many factors it has, so that its one rounding, at the end, gives the nearest double.
  DoubleDouble product{1};
  for (int factor = 2; factor <= n; ++factor) product = product * DoubleDouble{static_cast<double>(factor)};
  return product.High;
}

}  // namespace velquo

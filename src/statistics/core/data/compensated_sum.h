#pragma once

#include <cmath>
#include <cstddef>

namespace velquo::statistics {

// The sum of term(0) ... term(count - 1), which carries along what each addition rounds away (Neumaier's method). It is
// kept in extended precision, where the product of two doubles cannot overflow.
template <typename Term>
long double CompensatedSum(std::size_t count, Term term) {
  long double sum = 0;
  long double lost = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const long double value = term(i);
    const long double next = sum + value;
    lost += std::abs(sum) >= std::abs(value) ? (sum - next) + value : (value - next) + sum;
    sum = next;
  }
  return sum + lost;
}

// The mean of a list that is not empty. Equal values give exactly that value.
template <typename List>
long double PreciseMean(const List& values) {
  const long double first = values[0];
  const long double sum = CompensatedSum(values.size(), [&](std::size_t i) { return values[i]; });
  for (const long double value : values) {
    if (value != first) return sum / static_cast<long double>(values.size());
  }
  return first;
}

}  // namespace velquo::statistics

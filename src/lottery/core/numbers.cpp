/*
 * Lists, counts and randomly draws the numbers of a NumberSet.
 */
#include "lottery/core/numbers.h"

#include <algorithm>

namespace velquo::lottery {

std::vector<int> NumberSet::Ascending() const {
  std::vector<int> numbers;
  for (int number = 1; number <= kHighestNumber; ++number) {
    if (Has(number)) numbers.push_back(number);
  }
  return numbers;
}

void AddToCounts(NumberCounts& counts, NumberSet numbers, int times) {
  for (const int number : numbers.Ascending()) counts[number] += times;
}

NumberSet DrawAtRandom(NumberSet allowed, int size, std::mt19937& random) {
  std::vector<int> drawn;
  // Samples without repetition. A `size` above the count of allowed numbers yields all of them,
  // and the state of `random` moves on, so successive calls differ.
  std::ranges::sample(allowed.Ascending(), std::back_inserter(drawn), size, random);
  NumberSet bet;
  for (const int number : drawn) bet.Insert(number);
  return bet;
}

}  // namespace velquo::lottery

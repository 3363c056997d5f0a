#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

namespace velquo::lottery {

inline constexpr int kHighestNumber = 49;
// The numbers of a draw, and of a single bet.
inline constexpr int kDrawSize = 6;
inline constexpr int kSmallestBet = 5;
inline constexpr int kLargestBet = 11;

constexpr bool IsBetSize(int size) { return size >= kSmallestBet && size <= kLargestBet; }

// Some of the numbers 1 to 49. It is a bit mask, so a bet is compared with a draw in one step.
class NumberSet {
 public:
  constexpr NumberSet() = default;
  constexpr NumberSet(std::initializer_list<int> numbers) {
    for (const int number : numbers) Insert(number);
  }

  // `first` and every `step`th number after it.
  static constexpr NumberSet From(int first, int step = 1) {
    NumberSet set;
    for (int number = first; number <= kHighestNumber; number += step) set.Insert(number);
    return set;
  }

  constexpr bool Has(int number) const { return (bits_ & Bit(number)) != 0; }
  constexpr int Size() const { return std::popcount(bits_); }
  constexpr int SharedWith(NumberSet other) const { return std::popcount(bits_ & other.bits_); }
  std::vector<int> Ascending() const;

  constexpr void Insert(int number) { bits_ |= Bit(number); }
  constexpr void Toggle(int number) { bits_ ^= Bit(number); }

  bool operator==(const NumberSet&) const = default;

 private:
  static constexpr std::uint64_t Bit(int number) { return std::uint64_t{1} << number; }

  std::uint64_t bits_ = 0;
};

inline constexpr NumberSet kAllNumbers = NumberSet::From(1);

// How often each number came up. Slot 0 is no number.
using NumberCounts = std::array<std::int64_t, kHighestNumber + 1>;

void AddToCounts(NumberCounts& counts, NumberSet numbers, int times = 1);

// Every choice of `size` numbers out of `allowed` is equally likely.
NumberSet DrawAtRandom(NumberSet allowed, int size, std::mt19937& random);

}  // namespace velquo::lottery

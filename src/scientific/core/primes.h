#pragma once

#include <cstdint>
#include <optional>

#include <QString>

namespace velquo::scientific {

// a·b mod `modulus`, without overflow.
std::uint64_t MultiplyModulo(std::uint64_t a, std::uint64_t b, std::uint64_t modulus);

// Exact for every 64-bit number; 0 and 1 are not prime.
bool IsPrime(std::uint64_t n);

// Whether a whole number of the display is prime. From 2^53 up a double cannot tell neighbouring numbers apart, so
// such a magnitude throws MathWarning.
bool CountsAsPrime(double x);

// The layout of a list of primes, chosen by the end of its interval.
struct PrimeListLayout {
  int EntryWidth;
  int Limit;
  int EntriesPerLine;
  QString Separator;
};
PrimeListLayout LayoutUpTo(std::uint64_t end);

// The primes of an interval, written in columns of equal width as they are found.
class PrimeList {
 public:
  explicit PrimeList(std::uint64_t end) : layout_(LayoutUpTo(end)) {}

  // False once the list holds more primes than its layout's limit; the prime that crossed it is kept.
  bool Add(std::uint64_t prime);
  int Count() const { return count_; }
  bool IsFull() const { return count_ > layout_.Limit; }
  // With a line break after each full line.
  const QString& Text() const { return text_; }

 private:
  PrimeListLayout layout_;
  QString text_;
  int count_ = 0;
  int onLine_ = 0;
};

}  // namespace velquo::scientific

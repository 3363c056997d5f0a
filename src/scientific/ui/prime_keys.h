#pragma once

#include "calculator/ui/plug_in.h"
#include "scientific/core/primes.h"

namespace velquo::scientific {

// Whether the display is prime, and the list of the primes of an interval.
class PrimeKeys {
 public:
  explicit PrimeKeys(calculator::Socket& calculator);

  // Esc stops a listing that runs.
  void RequestStop() { stopRequested_ = true; }

 private:
  void TestPrime();
  void ListPrimes();
  // The two bounds, as typed, or nothing when the user cancels or a message was shown.
  std::optional<std::pair<QString, QString>> AskInterval();
  std::optional<QString> AskBound(const QString& text, const QString& preset);
  bool ConfirmLongListing(double end);
  // The list, or nothing when the listing was stopped.
  std::optional<PrimeList> FindPrimes(std::uint64_t start, std::uint64_t end);

  calculator::Socket& calculator_;
  calculator::Engine& engine_;
  bool isListing_ = false;
  bool stopRequested_ = false;
};

}  // namespace velquo::scientific

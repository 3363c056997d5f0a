#pragma once

#include "calculator/ui/plug_in.h"
#include "scientific/core/random_numbers.h"

namespace velquo::scientific {

// Rounding, the integer and decimal parts, VAT, the two currencies, percentage and random numbers.
class EverydayKeys {
 public:
  EverydayKeys(calculator::Socket& calculator, RandomNumbers& random);

 private:
  void SetRoundingDigits();
  void SetVatRate();
  void ApplyPercentage();
  void GenerateRandomNumber();
  void AskRandomBase();

  calculator::Socket& calculator_;
  calculator::Engine& engine_;
  RandomNumbers& random_;
};

}  // namespace velquo::scientific

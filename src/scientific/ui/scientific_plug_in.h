#pragma once

#include "calculator/ui/plug_in.h"
#include "scientific/core/random_numbers.h"
#include "scientific/ui/angle_keys.h"
#include "scientific/ui/complex_keys.h"
#include "scientific/ui/everyday_keys.h"
#include "scientific/ui/function_keys.h"
#include "scientific/ui/prime_keys.h"

namespace velquo::scientific {

// The scientific keys of the calculator: functions, angles and temperatures, complex numbers, everyday corrections,
// random numbers, the physical constants, generating fractions, Roman numerals and primes.
//
//   plugIns.push_back(calculator::FactoryOf<ScientificPlugIn>(random));
class ScientificPlugIn : public calculator::PlugIn {
 public:
  ScientificPlugIn(calculator::Socket& calculator, RandomNumbers& random);

  void OnEscapePressed() override { primes_.RequestStop(); }

 private:
  AngleKeys angles_;
  FunctionKeys functions_;
  ComplexKeys complex_;
  EverydayKeys everyday_;
  PrimeKeys primes_;
};

}  // namespace velquo::scientific

/*
 * Builds the scientific key groups on one calculator; angles_ must stay declared before functions_
 * and complex_, because it is passed to both of their constructors.
 */
#include "scientific/ui/scientific_plug_in.h"

#include "scientific/ui/constants_list.h"
#include "scientific/ui/fraction_and_roman_keys.h"

namespace velquo::scientific {

ScientificPlugIn::ScientificPlugIn(calculator::Socket& calculator, RandomNumbers& random)
    : angles_(calculator),
      functions_(calculator, angles_),
      complex_(calculator, angles_),
      everyday_(calculator, random),
      primes_(calculator) {
  FillConstantsList(calculator);
  BindFractionAndRomanKeys(calculator);
}

}  // namespace velquo::scientific

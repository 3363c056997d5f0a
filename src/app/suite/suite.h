#pragma once

#include "evaluator/ui/evaluator.h"
#include "matrices/core/random_fill.h"
#include "scientific/core/random_numbers.h"
#include "statistics/core/data/statistics_store.h"

namespace velquo {

class Shell;

// What tools share besides the shell. It must outlive the shell's windows.
struct SharedState {
  evaluator::Workspace Evaluator;
  statistics::StatisticsStore Statistics;
  // Seeded once for the run, and drawn by the calculator's random key.
  scientific::RandomNumbers Random;
  // The matrix panel's random fill presses that key.
  matrices::RandomKey MatrixRandom{.Draw = [this] { return Random.Draw(Random.Base); },
                                   .Decimals = [this] { return scientific::RandomNumbers::DecimalsOf(Random.Base); }};
};

// The one place that knows every tool: it tells the shell how each window is made.
void RegisterTools(Shell& shell, SharedState& shared);

}  // namespace velquo

#pragma once

#include "evaluator/ui/evaluator.h"
#include "matrices/core/random_fill.h"
#include "statistics/core/data/statistics_store.h"

namespace velquo {

class Shell;

// What tools share besides the shell. It must outlive the shell's windows.
struct SharedState {
  evaluator::Workspace Evaluator;
  statistics::StatisticsStore Statistics;
  // The random numbers with which the matrix panel fills a matrix.
  matrices::RandomKey MatrixRandom{.Uniform = matrices::SeededUniformSource()};
};

// The one place that knows every tool: it tells the shell how each window is made.
void RegisterTools(Shell& shell, SharedState& shared);

}  // namespace velquo

#pragma once

#include "lottery/ui/analyser.h"
#include "lottery/ui/workbench.h"

// Each of these adds some controls to the lottery window, and has them follow its state.

namespace velquo::lottery {

// A right click on the board opens `favourites`.
void AddBoard(Workbench& bench, QMenu* favourites);
// With the line under the board.
void AddProbabilityPanel(Workbench& bench, Analyser& analyser);
void AddBetSizeButtons(Workbench& bench);
void AddSelectionButtons(Workbench& bench);

}  // namespace velquo::lottery

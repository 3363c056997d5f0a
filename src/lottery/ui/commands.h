#pragma once

#include "lottery/ui/workbench.h"

// The lottery's commands that talk to the user.

namespace velquo::lottery {

// Bets.
// Closes the viewers, stores the favourites, reduces, or selects the bet: whichever the window is set for.
void PressMainButton(Workbench& bench);
void MakeAutomaticBets(Workbench& bench);

// The list and its file.
void ShowSelectedBets(Workbench& bench);
void OpenBets(Workbench& bench);
// False when nothing was saved.
bool SaveBets(Workbench& bench);
// Returns once the changed bets are saved, or the user has given them up.
void OfferToSaveBets(Workbench& bench);
void PrintBets(Workbench& bench);

// Statistics.
void ChooseGame(Workbench& bench, Game game);
void ChartBetsMade(Workbench& bench);
void ChartSelectedBets(Workbench& bench);
void ChartDraws(Workbench& bench, DrawSeries series);
void ReportFrequencies(Workbench& bench, FrequencyOrder order);

}  // namespace velquo::lottery

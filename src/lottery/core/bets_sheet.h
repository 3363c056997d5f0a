/*
 * Declares the printed sheet of the selected bets and the title used in its banner.
 */
#pragma once

#include "lottery/core/bet_list.h"
#include "platform/core/locale.h"
#include "platform/sheet/sheet.h"

namespace velquo::lottery {

inline constexpr char kLotteryTitle[] = "Velquo Orbena  -  Sorteva";

Sheet BetsSheet(const BetList& list, const Locale& locale);

}  // namespace velquo::lottery

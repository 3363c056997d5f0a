#pragma once

#include "platform/core/locale.h"

namespace velquo::lottery {

// The note that ends the analysis of a multiple bet: how many prizes of each category its single bets collect.
QString MultipleBetPrizeTable(int betSize, const Locale& locale);

}  // namespace velquo::lottery

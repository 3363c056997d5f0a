#pragma once

#include "lottery/ui/viewers.h"

namespace velquo::lottery {

// Gives the menu of the favourite sets, which the board offers too.
QMenu* AddMenuBar(Workbench& bench, Viewers& viewers);

}  // namespace velquo::lottery

#pragma once

#include "shell/ui/tool_window.h"

namespace velquo::elements {

// The caption of an entry inside a menu, which begins with a blank.
inline QString EntryCaption(const ToolWindow& window, Phrase text) { return ' ' + window.Text(text); }

// The notes, the chemistry notebook and the data tables, all of which open pages of the manual.
void AddTopicMenus(ToolWindow& window);

}  // namespace velquo::elements

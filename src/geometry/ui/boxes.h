#pragma once

#include "shell/ui/tool_window.h"

// The tool's boxes have titles of their own and no code in the error catalogue.

namespace velquo::geometry {

inline constexpr char kToolName[] = "GeoZERN";

QString BoxTitle(const ToolWindow& window, Phrase subject);

// "Error:  " and the reason.
QString ErrorText(const ToolWindow& window, const QString& reason);

void ShowError(ToolWindow& window, const QString& title, const QString& text);

// False when the user cancels, or the window was closed meanwhile.
bool AskToContinue(ToolWindow& window, const QString& title, const QString& text, BoxStyle style);

}  // namespace velquo::geometry

/*
 * Builds the titles and texts of the tool's message boxes and shows two kinds of them: an error
 * that is just reported, and a warning that asks whether to go on.
 */
#include "geometry/ui/boxes.h"

#include "texts/common.h"

namespace velquo::geometry {

// The parentheses make a QString first; without them two character pointers would be added, which
// does not compile.
QString BoxTitle(const ToolWindow& window, Phrase subject) { return kToolName + ("  -  " + window.Text(subject)); }

QString ErrorText(const ToolWindow& window, const QString& reason) {
  return window.WithColon(Txt::ErrorWord) + "  " + reason;
}

void ShowError(ToolWindow& window, const QString& title, const QString& text) {
  window.Services().Boxes.ShowMessageBox(
      {.Text = text, .Title = title, .Style = BoxStyle::Error, .Icon = BoxIcon::Error, .MessageSoundId = Sound::Hey});
}

bool AskToContinue(ToolWindow& window, const QString& title, const QString& text, BoxStyle style) {
  const BoxAnswer answer = window.Services().Boxes.ShowMessageBox({.Text = text,
                                                                   .Title = title,
                                                                   .Style = style,
                                                                   .Buttons = ButtonSet::ContinueCancel,
                                                                   .Icon = BoxIcon::Warning,
                                                                   .MessageSoundId = Sound::Hey});
  // Result 0 alone counts as consent. The window is checked after the box returns, because callers
  // go on to write into its controls.
  return answer.MessageBoxResult == 0 && !window.IsClosed();
}

}  // namespace velquo::geometry

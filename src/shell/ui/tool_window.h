#pragma once

#include <optional>

#include "platform/ui/button.h"
#include "platform/ui/events.h"
#include "platform/ui/label.h"
#include "platform/ui/menus.h"
#include "platform/ui/placement.h"
#include "platform/ui/window.h"
#include "shell/core/numeric_input.h"
#include "shell/ui/shell.h"

namespace velquo {

// A kind of data file.
struct FileKind {
  Phrase Filter;
  // The three lower-case letters that its names end in.
  const char* Extension;
};

// The base of every tool's window: a `Window` with the shell at hand. Its parts are handed a reference to it.
class ToolWindow : public Window {
 public:
  ToolWindow(Shell& shell, const WindowDesign& design) : Window(shell.Windows, design), shell_(shell) {}

  Shell& Services() const { return shell_; }
  const Locale& UserLocale() const { return shell_.Session.UserLocale; }
  const NumberFormat& Numbers() const { return UserLocale().Numbers; }
  QString Text(Phrase phrase) const { return shell_.Text(phrase); }
  // A caption and its colon, in the way of the user's language.
  QString WithColon(Phrase caption) const { return UserLocale().WithColon(caption); }
  QString WithColon(const QString& caption) const { return UserLocale().WithColon(caption); }

  // The tool part of the titles of the error boxes that the window raises.
  const QString& ToolName() const { return toolName_; }
  // Risky work names itself for its error boxes until the scope ends: `const OperationScope scope =
  // BeginOperation(Txt::Print);`.
  OperationScope BeginOperation(const QString& operationName) const;
  OperationScope BeginOperation(Phrase operationName) const { return BeginOperation(Text(operationName)); }

  // Colours the menu bar and its menus, if the preferences ask for that.
  void SetMenuBarColor(const QColor& colour);

  void FilterNumericKeys(QWidget* box, FieldClass fieldClass) const;

  // The path of a file of that kind; the dialog starts in the data folder. Nothing when the user cancels, or names a
  // file of another type, which is reported.
  std::optional<QString> ChooseDataFile(FileAction action, const QString& title, const FileKind& kind,
                                        const QString& proposedName = {});

  // The usual picture buttons. In what's-this mode the about button shows `helpTopic`, if it has one.
  PictureButton* AddAboutButton(QWidget* parent, const QString& name, TwipRect place,
                                std::optional<int> helpTopic = std::nullopt);
  PictureButton* AddHelpButton(QWidget* parent, const QString& name, TwipRect place, int topic);

 protected:
  // Says that the tool's own data are missing or damaged, with an offer to print that, and closes the window.
  void GiveUpOnBadData();

  // Set once, when the window is made.
  void SetToolName(const QString& name) { toolName_ = name; }

  Shell& shell_;

 private:
  QString toolName_;
};

// Has `tool` made as a `ToolsWindow` from the shell and `shared`, which must outlive the shell's windows.
template <typename ToolsWindow, typename... Shared>
void RegisterWindow(Shell& shell, Tool tool, Shared&... shared) {
  shell.Tools.Register(tool, [&shell, &shared...] { return std::make_unique<ToolsWindow>(shell, shared...); });
}

}  // namespace velquo

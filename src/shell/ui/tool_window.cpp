/*
 * Gives tool windows their common services: tinted menus, key filters, the file dialog, error
 * reports and the usual buttons. They work through `shell_`, the one shell that the window was
 * made with. Errors are raised inside an OperationScope, which carries the names of the tool and
 * the operation, so SetToolName has to come before the first of them.
 */
#include "shell/ui/tool_window.h"

#include "texts/common.h"

namespace velquo {

void ToolWindow::SetMenuBarColor(const QColor& colour) {
  if (!shell_.Settings.MenuColorEffects) return;
  QPalette palette = MenuBar()->palette();
  for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) palette.setColor(role, colour);
  MenuBar()->setPalette(palette);
  MenuBar()->setAutoFillBackground(true);
}

OperationScope ToolWindow::BeginOperation(const QString& operationName) const {
  return {shell_.Session, toolName_, operationName};
}

// The filter keeps its own copy of the number format, so it goes on with the one that held when it
// was attached.
void ToolWindow::FilterNumericKeys(QWidget* box, FieldClass fieldClass) const {
  FilterTypedKeys(box,
                  [numbers = Numbers(), fieldClass](QChar key) { return FilterNumericKey(key, fieldClass, numbers); });
}

std::optional<QString> ToolWindow::ChooseDataFile(FileAction action, const QString& title, const FileKind& kind,
                                                  const QString& proposedName) {
  const std::optional<QString> path = shell_.StandardDialogs.ChooseFile({.Action = action,
                                                                         .Title = title,
                                                                         .Folder = shell_.Session.DataFolder(),
                                                                         .Filter = Text(kind.Filter),
                                                                         .ProposedName = proposedName},
                                                                        this);
  // A cancelled dialog passes through as nothing, without a message. Case is ignored and no
  // extension is added here: for `abc`, a name ending in `.ABC` passes.
  if (!path || path->endsWith(kind.Extension, Qt::CaseInsensitive)) return path;
  // The refusal names this window, with the operation that asked for the file.
  const OperationScope scope = BeginOperation(shell_.Session.CurrentOperationName);
  shell_.Boxes.ShowErrorMessage(action == FileAction::Save ? ErrorCode::WrongTypeToSave : ErrorCode::WrongTypeToOpen);
  return std::nullopt;
}

void ToolWindow::GiveUpOnBadData() {
  // The scope must span the call that shows the box, which takes its names from there.
  const OperationScope scope = BeginOperation(Txt::Data);
  shell_.Boxes.ShowPrintableError(ErrorCode::ModuleLoadAborted, {.MessageSoundId = Sound::Duck});
  // Closing does not destroy the window. Tools does that later, in DestroyClosedWindows, so the
  // calling method can still return.
  Close();
}

PictureButton* ToolWindow::AddAboutButton(QWidget* parent, const QString& name, TwipRect place,
                                          std::optional<int> helpTopic) {
  auto* button = Add<PictureButton>(parent, name, place, "common/about", Text(Txt::AboutEllipsis));
  OnClick(button, [this, helpTopic] {
    // Help has the first say: when it explains the topic, no about box opens. Without a topic it
    // is not asked.
    if (!helpTopic || !shell_.Help.Explains(*helpTopic)) shell_.Tools.Open(Tool::About);
  });
  return button;
}

PictureButton* ToolWindow::AddHelpButton(QWidget* parent, const QString& name, TwipRect place, int topic) {
  auto* button = Add<PictureButton>(parent, name, place, "common/help", Text(Txt::ShowHelpTip));
  OnClick(button, [this, topic] { shell_.Help.ShowContextHelp(topic); });
  return button;
}

}  // namespace velquo

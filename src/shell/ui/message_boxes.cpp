/*
 * Shows message boxes and turns error codes into them. Error calls compose a BoxRequest and go
 * through ShowMessageBox, which works out the sound and the self-closing delay, blocks until a
 * MessageBoxWindow is answered and then activates the window that was active before. The sound and
 * the text of the latest request are remembered for later ones that bring none. The printable
 * variants force an OK and Print pair and act on the answer.
 */
#include "shell/ui/message_boxes.h"

#include <QApplication>

#include "shell/core/sheets.h"
#include "shell/ui/message_box_window.h"
#include "shell/ui/shell.h"
#include "shell/ui/tool_window.h"
#include "texts/common.h"

namespace velquo {
namespace {

using namespace std::chrono_literals;

bool HasTextInput(BoxStyle style) { return style == BoxStyle::TextInput || style == BoxStyle::MaskedInput; }

BoxIcon IconOfErrorStyle(BoxStyle style) {
  switch (style) {
    case BoxStyle::Error:
      return BoxIcon::Error;
    case BoxStyle::Warning:
      return BoxIcon::Warning;
    case BoxStyle::Information:
      return BoxIcon::Information;
    default:
      return BoxIcon::Question;
  }
}

// The box may interrupt work that shows the busy pointer.
class ArrowPointer {
 public:
  // Override cursors form a stack, so pushing and popping have to match; isOverriding_ keeps the
  // state seen at the start even if the cursor changes meanwhile.
  ArrowPointer() {
    if (isOverriding_) QApplication::setOverrideCursor(Qt::ArrowCursor);
  }
  ~ArrowPointer() {
    if (isOverriding_) QApplication::restoreOverrideCursor();
  }

 private:
  bool isOverriding_ = QApplication::overrideCursor() != nullptr;
};

}  // namespace

BoxAnswer MessageBoxes::ShowMessageBox(const BoxRequest& request) {
  messageSoundId_ = request.MessageSoundId.value_or(messageSoundId_);
  lastMessageText_ = request.Text;
  if (!HasTextInput(request.Style)) shell_.PlaySoundEffect(messageSoundId_);
  shell_.Help.EndWhatsThisMode();

  const ArrowPointer pointer;
  // Asked for before the box takes over. The window may be destroyed while the box runs its event
  // loop, which clears the QPointer.
  const QPointer<QWidget> interrupted = QApplication::activeWindow();
  MessageBoxWindow box(shell_.Windows, request, shell_.Session.UserLocale, shell_.Computer);
  const BoxAnswer answer = box.Ask(SelfClosingDelay(request));
  if (interrupted && interrupted->isVisible()) interrupted->activateWindow();
  return answer;
}

BoxAnswer MessageBoxes::ShowErrorMessage(ErrorCode code, const ErrorBox& box) {
  const QString message = ErrorMessageText(code, shell_.Session.UserLocale.TextLanguage);
  return ShowErrorMessage(message.isEmpty() ? lastMessageText_ : message, box);
}

QString MessageBoxes::ErrorTitleToolName() const {
  if (!shell_.Session.CurrentToolName.isEmpty()) return shell_.Session.CurrentToolName;
  const auto* window = dynamic_cast<const ToolWindow*>(shell_.Windows.UserWindow());
  return window ? window->ToolName() : QString();
}

BoxAnswer MessageBoxes::ShowErrorMessage(const QString& message, const ErrorBox& box) {
  return ShowMessageBox({.Text = message,
                         .Title = "Velquo  -  " + ErrorTitleToolName() + "  -  " + shell_.Session.CurrentOperationName,
                         .Style = box.Style,
                         .Buttons = box.Buttons,
                         .Icon = IconOfErrorStyle(box.Style),
                         .MessageSoundId = box.MessageSoundId,
                         .InputBoxDefault = box.InputBoxDefault,
                         .MayCloseItself = box.MayCloseItself});
}

void MessageBoxes::PrintLastMessage(const BoxAnswer& answer) {
  shell_.Print(LastMessageSheet(shell_.Session.UserLocale, answer.LastMessageTitle, answer.LastMessageText),
               ErrorTitleToolName());
}

void MessageBoxes::ShowPrintableMessage(BoxRequest request) {
  request.Buttons = ButtonSet::OkPrint;
  PrintIfAsked(ShowMessageBox(request));
}

void MessageBoxes::ShowPrintableError(ErrorCode code, ErrorBox box) {
  box.Buttons = ButtonSet::OkPrint;
  PrintIfAsked(ShowErrorMessage(code, box));
}

void MessageBoxes::PrintIfAsked(const BoxAnswer& answer) {
  // The place of Print in the OkPrint row of kButtonCaptions. A box that closes by itself answers
  // 0 and so prints nothing.
  constexpr int kPrintButton = 1;
  if (answer.MessageBoxResult == kPrintButton) PrintLastMessage(answer);
}

std::optional<std::chrono::seconds> MessageBoxes::SelfClosingDelay(const BoxRequest& request) const {
  // Comes first, so the alarm's box closes after 15 seconds whatever the setting, the style or
  // MayCloseItself say.
  if (request.Title == shell_.Text(Txt::AlarmTitle)) return 15s;
  const int choice = shell_.Settings.MessageAutoCloseDelay;
  if (choice <= 0 || !request.MayCloseItself || HasTextInput(request.Style)) return std::nullopt;
  // Choices 1, 2, 3 and 4 give 2, 5, 10 and 15 seconds.
  return choice == 1 ? 2s : (choice - 1) * 5s;
}

}  // namespace velquo

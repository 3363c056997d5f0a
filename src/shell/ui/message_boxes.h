#pragma once

#include <chrono>
#include <optional>

#include "shell/core/box_request.h"
#include "shell/core/error_catalogue.h"

namespace velquo {

class Shell;

// The program's own modal boxes. Each request gets a box of its own, on top of any that is open, and returns when that
// box has closed. Timers keep running meanwhile.
class MessageBoxes {
 public:
  explicit MessageBoxes(Shell& shell) : shell_(shell) {}

  BoxAnswer ShowMessageBox(const BoxRequest& request);
  // Its title names the tool and the operation of the innermost `OperationScope`; without one, the window that the user
  // works in and no operation.
  BoxAnswer ShowErrorMessage(ErrorCode code, const ErrorBox& box = {});
  // The same, for a message that the caller has put together.
  BoxAnswer ShowErrorMessage(const QString& message, const ErrorBox& box = {});

  void PrintLastMessage(const BoxAnswer& answer);
  // With the buttons OK and Print, where Print prints the message.
  void ShowPrintableMessage(BoxRequest request);
  void ShowPrintableError(ErrorCode code, ErrorBox box = {});

 private:
  void PrintIfAsked(const BoxAnswer& answer);
  QString ErrorTitleToolName() const;
  std::optional<std::chrono::seconds> SelfClosingDelay(const BoxRequest& request) const;

  Shell& shell_;
  Sound messageSoundId_ = Sound::None;
  QString lastMessageText_;
};

}  // namespace velquo

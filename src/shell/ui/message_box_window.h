#pragma once

#include <chrono>
#include <optional>

#include <QEventLoop>
#include <QTimer>

#include "platform/core/locale.h"
#include "platform/system/system.h"
#include "platform/ui/window.h"
#include "shell/core/box_request.h"

class QComboBox;
class QDateEdit;
class QLineEdit;

namespace velquo {

// The window of one message, question or input box.
class MessageBoxWindow : public Window {
 public:
  MessageBoxWindow(WindowTracker& tracker, const BoxRequest& request, const Locale& locale, const System& system);

  // Shows the box and returns when it is answered, or when `closesAfter` has passed.
  BoxAnswer Ask(std::optional<std::chrono::seconds> closesAfter);

 private:
  struct Look;
  static const Look& LookOf(BoxStyle style);

  // There is no way out but an answer.
  bool MayClose() override { return isAnswered_; }

  QSize AddMessage(const Look& look, int growthAllowed);
  void AddFrame(const Look& look);
  void AddInput(int top);
  void AddButtons(const Look& look, int top);
  TwipRect Centred(int top, int width, int height) const;
  void Answer(int position);

  const BoxRequest& request_;
  Locale locale_;
  const System& system_;
  QSize size_;  // In design pixels.
  QLineEdit* textInput_ = nullptr;
  QComboBox* listInput_ = nullptr;
  QDateEdit* dateInput_ = nullptr;
  QEventLoop waiting_;
  QTimer closeTimer_;
  bool isAnswered_ = false;
  int chosenPosition_ = 0;
};

}  // namespace velquo

#pragma once

#include <QLineEdit>

#include "shell/ui/tool_window.h"

namespace velquo::banking {

// The display, and the keys that write in it or act on the whole operation.
class Keypad {
 public:
  struct Commands {
    std::function<void()> ClearAll;
    std::function<void()> Calculate;
  };

  Keypad(ToolWindow& window, Commands commands);

  QString Display() const { return display_->text(); }
  void Reset() { display_->setText("0"); }
  void ShowError() { display_->setText(errorWord_); }

  // True when the key is one of the keypad's.
  bool TakeKey(const QKeyEvent& key);

 private:
  Button* AddKey(const QString& name, TwipRect place, const QString& caption, const QString& tip,
                 const ButtonColours& colours, std::function<void()> action);
  void TypeDigit(QChar digit);
  void TypeSeparator();
  void EraseLastCharacter();

  ToolWindow& window_;
  Commands commands_;
  QString errorWord_;
  QLineEdit* display_;
};

}  // namespace velquo::banking

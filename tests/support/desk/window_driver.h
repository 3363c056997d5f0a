#pragma once

#include <functional>
#include <stdexcept>

#include <QAction>
#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace velquo {

// Works one window as a user does, by the names of its controls. Using a control that is missing, hidden or disabled
// fails the test. After each action everything that it set off has run.
class WindowDriver {
 public:
  WindowDriver(QWidget& window, std::function<void()> settle) : window_(&window), settle_(std::move(settle)) {}

  bool IsOpen() const { return window_ && window_->isVisible(); }
  QWidget& Window() const;

  template <typename Control = QWidget>
  Control& Find(const QString& name) const {
    for (QObject* object : Window().findChildren<QObject*>(name)) {
      if (auto* control = dynamic_cast<Control*>(object)) return *control;
    }
    throw std::runtime_error("No control of that kind is named " + name.toStdString());
  }

  void Click(const QString& name, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
  void DoubleClick(const QString& name);
  // In a grid, or with column 0 in a list.
  void ClickCell(const QString& name, int row, int column = 0, Qt::MouseButton button = Qt::LeftButton);
  void DoubleClickCell(const QString& name, int row, int column = 0);
  // An entry of a combo box or a list.
  void Select(const QString& name, int row);
  // A menu entry, a popup's too.
  void Choose(const QString& entry);
  // Replaces the content of a text box by typing, so its key filter applies.
  void Fill(const QString& name, const QString& text);
  // Makes this the window the user works in, as every action does first.
  void Activate() const;
  // These go to whichever control has the focus. "\r" types Enter.
  void Type(const QString& text);
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
  // As by the window's close box.
  void Close();

  // Of a label, button, text box, combo box or menu entry.
  QString Text(const QString& name) const;
  QString Cell(const QString& name, int row, int column = 0) const;
  // Of a list or combo box, or one column of a grid.
  QStringList Rows(const QString& name, int column = 0) const;
  bool IsVisible(const QString& name) const;
  bool IsEnabled(const QString& name) const;
  bool IsChecked(const QString& name) const;

  // "name: text" for each visible caption that does not fit, and for each button that shows nothing.
  QStringList ClippedTexts() const;

 private:
  QWidget& Usable(const QString& name) const;
  QWidget& FocusedControl() const;

  QPointer<QWidget> window_;
  std::function<void()> settle_;
};

}  // namespace velquo

#pragma once

#include <functional>
#include <vector>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

#include "shell/ui/tool_window.h"

namespace velquo::preferences {

// Places are in logical pixels here, and count from the corner of the group that is being filled.
struct Spot {
  int Left;
  int Top;
  int Width;
  int Height = 18;
};

// The working copy of the settings, and the controls bound to it.
class Form {
 public:
  explicit Form(ToolWindow& window) : Owner(window), Working(window.Services().Settings) {}

  // Makes every control show the working values.
  void ShowValues() const;
  // Takes over what is typed in a box that has not been left yet.
  void Commit() const;
  void OnShow(std::function<void()> show) { shows_.push_back(std::move(show)); }

  // Captions are the elements of the array "Label1".
  void BeginGroup(int captionIndex, Phrase title, int top, int height);
  Label* AddCaption(int index, Spot spot, Phrase text, Phrase tip = {});

  template <typename Control, typename... Arguments>
  Control* Add(const QString& name, Spot spot, Arguments&&... arguments) {
    return velquo::Add<Control>(group_, name, InTwips(spot), std::forward<Arguments>(arguments)...);
  }
  // `spot` holds the box and its caption.
  QCheckBox* AddCheck(const QString& name, int captionIndex, Spot spot, Phrase text, bool Settings::*setting,
                      Phrase tip = {});
  // The first entry stands for `firstValue`.
  QListWidget* AddList(const QString& name, Spot spot, const QStringList& entries, int Settings::*setting,
                       int firstValue, Phrase tip);
  // `take` reads the text when the box is left; the box then shows what `shown` gives.
  QLineEdit* AddBox(const QString& name, Spot spot, Phrase tip, std::function<QString()> shown,
                    std::function<void(const QString&)> take);

  QString Text(Phrase phrase) const { return Owner.Text(phrase); }
  Shell& Services() const { return Owner.Services(); }
  static TwipRect InTwips(Spot spot);

  ToolWindow& Owner;
  Settings Working;

 private:
  QWidget* group_ = nullptr;
  std::vector<std::function<void()>> shows_;
  std::vector<std::function<void()>> commits_;
};

void AddGeneralGroup(Form& form);
void AddCalculatorGroup(Form& form);
void AddAlarmGroup(Form& form);
void AddCalendarGroup(Form& form);

}  // namespace velquo::preferences

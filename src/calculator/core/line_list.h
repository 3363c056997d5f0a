#pragma once

#include <functional>

#include <QStringList>

namespace velquo::calculator {

// Lines that are only ever added at the end, or cleared. The list box that shows them follows through the callbacks.
class LineList {
 public:
  const QStringList& Lines() const { return lines_; }
  int Count() const { return static_cast<int>(lines_.size()); }

  void Add(const QString& line) {
    lines_.append(line);
    OnAdded(line);
  }
  void Clear() {
    lines_.clear();
    OnCleared();
  }

  std::function<void(const QString&)> OnAdded = [](const QString&) {};
  std::function<void()> OnCleared = [] {};

 private:
  QStringList lines_;
};

}  // namespace velquo::calculator

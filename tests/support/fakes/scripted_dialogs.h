#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/ui/dialogs.h"

namespace velquo {

// Each dialog gives the answer set for it, once; without one the user cancels.
class ScriptedDialogs : public Dialogs {
 public:
  std::optional<QString> NextFile;
  std::optional<QColor> NextColour;
  std::optional<FontChoice> NextFont;
  std::vector<FileQuestion> FileQuestions;
  // When set, it answers in the place of `NextFile`.
  std::function<std::optional<QString>(const FileQuestion&)> ChooseEveryFile;

  std::optional<QString> ChooseFile(const FileQuestion& question, QWidget*) override {
    FileQuestions.push_back(question);
    return ChooseEveryFile ? ChooseEveryFile(question) : std::exchange(NextFile, std::nullopt);
  }
  std::optional<QColor> ChooseColour(std::optional<QColor>, QWidget*) override {
    return std::exchange(NextColour, std::nullopt);
  }
  std::optional<FontChoice> ChooseFont(const QString&, const QColor&, QWidget*) override {
    return std::exchange(NextFont, std::nullopt);
  }
};

}  // namespace velquo

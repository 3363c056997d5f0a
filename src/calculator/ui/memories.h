#pragma once

#include "calculator/ui/plug_in.h"

namespace velquo::calculator {

// The twenty memories with their list and menu, and the four that other tools write.
class Memories {
 public:
  explicit Memories(Socket& calculator);

  // Adds the display to that memory and leaves no trace in the history.
  void AddSilently(int number);
  // The tooltips of R1 to R4.
  void ShowDescriptions();
  // The list stands in a column of its own to the right of the layout, which the window grows by while it is open.
  void ShowLayout(int layoutWidth);
  bool IsListShown() const;

  // After the memories key has opened or closed the list.
  std::function<void()> OnListShownOrHidden;

 private:
  void AddMenu();
  void BindKeys();
  void RefreshMemoryList();
  void SpreadRows();
  void Run(const QString& name, const std::function<void()>& command);
  QString Named(Phrase command, int number) const;
  QString StoreCaption(int number) const;
  int Selected() const;

  void Recall(int number);
  void AddTo(int number);
  void RecallShared(int slot);
  void AddDisplayTo(int number);

  Socket& calculator_;
  Engine& engine_;
  Settings& settings_;
  QListWidget* list_;
};

}  // namespace velquo::calculator

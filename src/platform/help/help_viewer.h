#pragma once

#include <map>
#include <optional>
#include <vector>

#include <QWidget>

#include "platform/help/help_book.h"

class QTextBrowser;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace velquo {

// A window that shows one help book: its contents beside the page being read.
class HelpViewer : public QWidget {
 public:
  HelpViewer(const QString& bookPath, Language language);

  // Brings the window to the front at a topic. Does nothing, and gives false, when the book has no such topic.
  bool ShowTopic(int topic);
  // Brings the window to the front at the first page, or at a notice when the book cannot be read.
  void ShowContents();

  // The topic that led to the page on show; nothing when it was reached in another way.
  std::optional<int> ShownTopic() const;

 private:
  struct Visit {
    const HelpPage* Page;
    std::optional<int> Topic;
    // Where the reader left the page.
    std::optional<int> ScrollPosition;
  };

  QToolBar* MakeToolBar();
  void MakeContents();
  void MakeBrowser();

  void BringToFront();
  void FollowLink(const QString& link);
  void GoTo(const HelpPage* page, std::optional<int> topic = std::nullopt);
  void Step(int distance);
  void RememberScrollPosition();
  void ShowCurrentVisit();
  // The window's title is in `language`, that of the page.
  void ShowPage(const HelpPage& page, Language language);
  void PointAtTopic(int topic);

  HelpBook book_;
  Language language_;
  std::vector<Visit> visits_;
  int currentVisit_ = -1;
  std::map<QString, QTreeWidgetItem*> entriesByPath_;
  QTreeWidget* contents_ = nullptr;
  QTextBrowser* browser_ = nullptr;
  QAction* back_ = nullptr;
  QAction* forward_ = nullptr;
};

}  // namespace velquo

/*
 * Shows the help book in a window with a tool bar, a tree of contents and a page browser. Tree
 * entries, links and requests for a topic lead to GoTo, which records a visit, while Back and
 * Forward move along the recorded visits through Step. Both end in ShowCurrentVisit, which lays
 * out the page, scrolls it and brings the buttons and the tree into line. A visit points at a page
 * that `book_` owns. A book without pages gets a notice that is no visit, so `visits_` may be
 * empty while the window is open.
 */
#include "platform/help/help_viewer.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/help/page_layout.h"
#include "texts/help.h"

namespace velquo {
namespace {

constexpr QSize kWindowSize(1040, 720);
constexpr double kLargestShareOfScreen = 0.9;
constexpr int kContentsWidth = 290;
constexpr int kNarrowestPage = 420;
constexpr int kControlPixels = 14;
constexpr int kGapAboveTopic = 14;
constexpr int kPathRole = Qt::UserRole;
constexpr QColor kTopicHighlight(0xff, 0xf3, 0xcf);

constexpr char kStyleSheet[] = R"(
  QToolBar { background: #26235c; border: none; padding: 5px; spacing: 4px; }
  QToolButton { color: white; background: transparent; border: none; border-radius: 4px; padding: 6px 12px; }
  QToolButton:hover { background: #4f4cc4; }
  QToolButton:disabled { color: #8f8dbb; }
  QSplitter::handle { background: #d5d9ec; }
  QTreeWidget { background: #f3f4fc; color: #22243a; border: none; padding: 8px 0px; outline: none;
                selection-background-color: #dfe4fb; show-decoration-selected: 1; }
  QTreeWidget::item { padding: 4px 2px; }
  QTreeWidget::item:selected { background: #dfe4fb; color: #26235c; }
  QTreeWidget::item:selected:focus { background: #4f4cc4; color: white; }
  QTextBrowser { background: white; color: #22243a; border: none; }
  QScrollBar { background: transparent; border: none; }
  QScrollBar:vertical { width: 12px; }
  QScrollBar:horizontal { height: 12px; }
  QScrollBar::handle { background: #c9cddc; border-radius: 4px; margin: 2px; min-width: 8px; min-height: 8px; }
  QScrollBar::handle:vertical { min-height: 32px; }
  QScrollBar::handle:hover { background: #97a3f7; }
  QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; }
  QScrollBar::add-page, QScrollBar::sub-page { background: none; }
)";

}  // namespace

HelpViewer::HelpViewer(const QString& bookPath, Language language) : book_(bookPath), language_(language) {
  setObjectName("HelpViewer");
  setStyleSheet(kStyleSheet);
  // An open help window does not keep the application running once its other windows are closed.
  setAttribute(Qt::WA_QuitOnClose, false);
  // With 1280 x 720 available, the limit is 1152 x 648, so the window becomes 1040 x 648.
  resize(kWindowSize.boundedTo(screen()->availableSize() * kLargestShareOfScreen));
  MakeContents();
  MakeBrowser();

  auto* splitter = new QSplitter;
  splitter->setHandleWidth(1);
  splitter->setChildrenCollapsible(false);
  splitter->addWidget(contents_);
  splitter->addWidget(browser_);
  // Widening the window widens the page and leaves the contents as they are.
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({kContentsWidth, width() - kContentsWidth});

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins({});
  layout->setSpacing(0);
  layout->addWidget(MakeToolBar());
  layout->addWidget(splitter, 1);
  new QShortcut(Qt::Key_Escape, this, this, [this] { close(); });
}

bool HelpViewer::ShowTopic(int topic) {
  const HelpPage* page = book_.PageOfTopic(topic, language_);
  if (page == nullptr) return false;
  // The window comes first: where a heading lies depends on the page's width.
  BringToFront();
  GoTo(page, topic);
  return true;
}

void HelpViewer::ShowContents() {
  BringToFront();
  const std::vector<HelpPage>& pages = book_.Pages(language_);
  if (!pages.empty()) return GoTo(&pages.front());
  const QString title = Txt::HelpViewerUnavailable.In(language_);
  // This page is a temporary, so it goes straight to ShowPage: a visit would keep a pointer to it.
  // The notice is in the reader's own language, while the pages come in English or Spanish.
  ShowPage({.Title = title, .Markdown = "# " + title + "\n\n" + Txt::HelpViewerReinstall.In(language_)}, language_);
}

std::optional<int> HelpViewer::ShownTopic() const {
  return visits_.empty() ? std::nullopt : visits_[currentVisit_].Topic;
}

QToolBar* HelpViewer::MakeToolBar() {
  auto* bar = new QToolBar;
  const auto add = [&](const char* name, Phrase text, QKeyCombination keys, auto command) {
    QAction* action = bar->addAction(text.In(language_), keys, this, command);
    action->setObjectName(name);
    action->setToolTip(action->shortcut().toString(QKeySequence::NativeText));
    bar->widgetForAction(action)->setFont(HelpFont(kControlPixels));
    return action;
  };
  back_ = add("HelpBack", Txt::HelpViewerBack, Qt::ALT | Qt::Key_Left, [this] { Step(-1); });
  forward_ = add("HelpForward", Txt::HelpViewerForward, Qt::ALT | Qt::Key_Right, [this] { Step(1); });
  add("HelpHome", Txt::HelpViewerHome, Qt::ALT | Qt::Key_Home, [this] { ShowContents(); });
  // There is no visit to step to yet. Step relies on these states, as it does not check its range.
  back_->setEnabled(false);
  forward_->setEnabled(false);
  return bar;
}

void HelpViewer::MakeContents() {
  contents_ = new QTreeWidget;
  contents_->setObjectName("HelpContents");
  contents_->setAccessibleName(Txt::HelpViewerContents.In(language_));
  contents_->setFont(HelpFont(kControlPixels));
  contents_->setHeaderHidden(true);
  contents_->setUniformRowHeights(true);
  for (const HelpPage& page : book_.Pages(language_)) {
    // A parent must come before its children: a page whose parent has no entry yet lands at the
    // top level.
    const auto parent = entriesByPath_.find(page.ParentPath());
    auto* entry = new QTreeWidgetItem(parent == entriesByPath_.end() ? contents_->invisibleRootItem() : parent->second);
    entry->setText(0, page.Title);
    entry->setToolTip(0, page.Title);
    entry->setData(0, kPathRole, page.Path);
    entriesByPath_[page.Path] = entry;
  }
  if (QTreeWidgetItem* firstGroup = contents_->topLevelItem(0)) firstGroup->setExpanded(true);
  connect(contents_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* entry) {
    if (entry != nullptr) GoTo(book_.PageAt(entry->data(0, kPathRole).toString(), language_));
  });
  // A click on the entry that is already current causes no change of item, yet still opens its
  // branch.
  connect(contents_, &QTreeWidget::itemClicked, contents_, &QTreeWidget::expandItem);
}

void HelpViewer::MakeBrowser() {
  browser_ = new QTextBrowser;
  browser_->setObjectName("HelpPage");
  browser_->setAccessibleName(Txt::HelpViewerPage.In(language_));
  browser_->setMinimumWidth(kNarrowestPage);
  // Otherwise the browser would load the target itself, past the book and the visits;
  // anchorClicked is emitted either way.
  browser_->setOpenLinks(false);
  connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { FollowLink(link.toString()); });
}

void HelpViewer::BringToFront() {
  browser_->setFocus();
  // Clears the minimized state alone, so a maximized window comes back maximized.
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

// A link leads to a page of this book or nowhere.
void HelpViewer::FollowLink(const QString& link) {
  if (const std::optional<int> topic = LinkedTopic(link)) {
    GoTo(book_.PageOfTopic(*topic, language_), topic);
  } else if (!visits_.empty()) {
    // A link that names no topic is resolved against the page being read, so there has to be a
    // current visit.
    GoTo(book_.PageAt(visits_[currentVisit_].Page->Resolve(link), language_));
  }
}

void HelpViewer::GoTo(const HelpPage* page, std::optional<int> topic) {
  if (page == nullptr) return;
  // This has to come before the index moves or the visit is overwritten, or the position would be
  // stored with the wrong visit.
  RememberScrollPosition();
  const bool isThereAlready = !visits_.empty() && visits_[currentVisit_].Page == page && ShownTopic() == topic;
  // A new visit drops those ahead: with visits 0 to 3 and 1 as the current one, the size becomes 3
  // and visit 2 is overwritten below.
  if (!isThereAlready) visits_.resize(++currentVisit_ + 1);
  // Asking for the current visit again clears its scroll position, so the page returns to its top
  // or its heading.
  visits_[currentVisit_] = {.Page = page, .Topic = topic};
  ShowCurrentVisit();
}

void HelpViewer::Step(int distance) {
  RememberScrollPosition();
  currentVisit_ += distance;
  ShowCurrentVisit();
}

void HelpViewer::RememberScrollPosition() {
  if (!visits_.empty()) visits_[currentVisit_].ScrollPosition = browser_->verticalScrollBar()->value();
}

void HelpViewer::ShowCurrentVisit() {
  const Visit& visit = visits_[currentVisit_];
  ShowPage(*visit.Page, HelpBook::LanguageOfPages(language_));
  if (visit.Topic) PointAtTopic(*visit.Topic);
  // Only a visit reached by Step has a position here, and it overrides the scrolling to the
  // heading.
  if (visit.ScrollPosition) browser_->verticalScrollBar()->setValue(*visit.ScrollPosition);
  back_->setEnabled(currentVisit_ > 0);
  forward_->setEnabled(currentVisit_ + 1 < std::ssize(visits_));
  // Selecting the entry would otherwise call GoTo without a topic, which would add a second visit
  // to the same page after a visit to a topic.
  const QSignalBlocker noSecondVisit(contents_);
  contents_->setCurrentItem(entriesByPath_.at(visit.Page->Path));
}

void HelpViewer::ShowPage(const HelpPage& page, Language language) {
  setWindowTitle(Txt::HelpViewerTitle.In(language).arg(page.Title));
  QTextDocument& document = *browser_->document();
  browser_->setExtraSelections({});
  // Keeps the document from being laid out again while its content is being put in.
  document.setLayoutEnabled(false);
  LayOutHelpPage(page, book_, devicePixelRatioF(), document);
  document.setLayoutEnabled(true);
  // Asking for the size finishes the layout, which gives the scroll bar its full range.
  document.size();
  browser_->setTextCursor(QTextCursor(&document));
  browser_->verticalScrollBar()->setValue(0);
}

// A section near the end of its page cannot be scrolled to the top, so its heading is marked as well.
void HelpViewer::PointAtTopic(int topic) {
  const QTextBlock heading = HeadingOfTopic(*browser_->document(), topic);
  // For a first-level heading the page stays at its top, where ShowPage left it, without a mark.
  if (!heading.isValid() || heading.blockFormat().headingLevel() == 1) return;
  QTextEdit::ExtraSelection mark{.cursor = QTextCursor(heading)};
  // Set before the selection is extended, so the text cursor sits at the heading and selects
  // nothing. It also precedes the scrolling below, because setting a cursor can scroll the view.
  browser_->setTextCursor(mark.cursor);
  mark.cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  mark.format.setBackground(kTopicHighlight);
  browser_->setExtraSelections({mark});
  const QRectF place = browser_->document()->documentLayout()->blockBoundingRect(heading);
  // A heading 500 pixels down scrolls to 486. Near the top the value falls below zero and the
  // scroll bar holds it at its minimum.
  browser_->verticalScrollBar()->setValue(qRound(place.top()) - kGapAboveTopic);
}

}  // namespace velquo

#include "calculator/ui/history_panels.h"

#include <array>
#include <functional>
#include <optional>

#include <QAbstractListModel>
#include <QHeaderView>
#include <QListWidget>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTableView>
#include <QTimer>

#include "calculator/core/sheets.h"
#include "calculator/ui/layout.h"
#include "calculator/ui/topics.h"
#include "platform/ui/events.h"
#include "texts/calculator.h"

namespace velquo::calculator {
namespace {

constexpr int kMargin = 72;
constexpr int kInnerWidth = layout::kPanel.Width - 2 * kMargin;
constexpr int kHistoryHeight = 1350;
constexpr int kAuxiliaryHeight = 1230;

// The lines of a list that only grows at its end, for a view.
class LinesModel final : public QAbstractListModel {
 public:
  LinesModel(LineList& lines, QObject* parent) : QAbstractListModel(parent), lines_(lines), count_(lines.Count()) {
    lines.OnAdded = [this](const QString&) {
      beginInsertRows({}, count_, count_);
      ++count_;
      endInsertRows();
    };
    lines.OnCleared = [this] {
      beginResetModel();
      count_ = 0;
      endResetModel();
    };
  }

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : count_; }
  QVariant data(const QModelIndex& index, int role) const override {
    const bool isText = role == Qt::DisplayRole || role == Qt::AccessibleTextRole;
    return isText && index.row() < lines_.Count() ? QVariant(lines_.Lines().at(index.row())) : QVariant();
  }

 private:
  LineList& lines_;
  int count_;
};

// A scroll bar repaints all of itself whenever its value or range changes. The history's bar changes with every line,
// while its slider moves by a pixel at most once the list is long, so this one repaints only what looks different from
// what it painted last: where the slider was and is, and the arrows when the value reaches or leaves an end.
class HistoryScrollBar final : public QScrollBar {
 public:
  explicit HistoryScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {}

  // What the change passes through on its way does not count, only where it leaves the bar.
  void Change(const std::function<void()>& change) {
    ++changing_;
    change();
    --changing_;
    ShowChange();
  }

 protected:
  void sliderChange(SliderChange change) override {
    if (change == SliderOrientationChange) painted_.reset();
    hasChanged_ = true;
    if (changing_ == 0) ShowChange();
  }

  void paintEvent(QPaintEvent* event) override {
    painted_ = CurrentShape();
    QScrollBar::paintEvent(event);
  }

 private:
  // What of the bar's look depends on its value and range.
  struct Shape {
    QRect Slider;
    std::array<QRect, 2> Arrows;
    bool IsEmpty = true;
    bool IsAtMinimum = false;
    bool IsAtMaximum = false;
  };

  Shape CurrentShape() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    // The style draws the edges of a part a little outside its place.
    constexpr int kEdge = 2;
    const auto place = [&](QStyle::SubControl part) {
      return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this).adjusted(-kEdge, -kEdge, kEdge, kEdge);
    };
    return {place(QStyle::SC_ScrollBarSlider),
            {place(QStyle::SC_ScrollBarSubLine), place(QStyle::SC_ScrollBarAddLine)},
            minimum() == maximum(),
            value() == minimum(),
            value() == maximum()};
  }

  void ShowChange() {
    if (!std::exchange(hasChanged_, false)) return;
    const Shape now = CurrentShape();
    if (!painted_ || painted_->IsEmpty != now.IsEmpty || painted_->Arrows != now.Arrows) return update();
    QRegion changed;
    if (painted_->Slider != now.Slider) changed = QRegion(painted_->Slider) | now.Slider;
    if (painted_->IsAtMinimum != now.IsAtMinimum || painted_->IsAtMaximum != now.IsAtMaximum) {
      changed |= QRegion(now.Arrows[0]) | now.Arrows[1];
    }
    update(changed);
  }

  std::optional<Shape> painted_;
  int changing_ = 0;
  bool hasChanged_ = false;
};

// A list view lays out every line again for each line added. A table of one column with rows of one height needs no
// layout for lines added at its end: the rows on screen move up as they are, if the list shows its end, and only the
// rows that come into view are painted, so that a key costs about as much with 4000 lines as with none. Anything else
// lays out and paints the whole list.
class HistoryView final : public QTableView {
 public:
  explicit HistoryView(QWidget* parent) : QTableView(parent), bar_(new HistoryScrollBar(this)) {
    setVerticalScrollBar(bar_);
  }

  void reset() override {
    needsWholeLayout_ = true;
    QTableView::reset();
  }

  // A row is a line of the font, which grows with a stretched window.
  void FitRowsToFont() { verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 2); }

 protected:
  void rowsInserted(const QModelIndex& parent, int first, int last) override {
    QTableView::rowsInserted(parent, first, last);
    if (parent.isValid() || last != model()->rowCount() - 1) needsWholeLayout_ = true;
    firstAdded_ = std::min(first, firstAdded_.value_or(first));
  }

  void rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last) override {
    needsWholeLayout_ = true;
    QTableView::rowsAboutToBeRemoved(parent, first, last);
  }

  bool event(QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::FontChange || type == QEvent::StyleChange || type == QEvent::LayoutDirectionChange) {
      needsWholeLayout_ = true;
    }
    if (type == QEvent::FontChange) FitRowsToFont();
    return QTableView::event(event);
  }

  void scrollContentsBy(int dx, int dy) override {
    hasScrolled_ = true;
    QTableView::scrollContentsBy(dx, dy);
  }

  void doItemsLayout() override {
    const std::optional<int> first = std::exchange(firstAdded_, std::nullopt);
    if (std::exchange(needsWholeLayout_, false) || !first || !verticalHeader()->updatesEnabled()) {
      return QTableView::doItemsLayout();
    }
    bar_->Change([this] {
      const bool isAtEnd = bar_->value() == bar_->maximum();
      const int offset = verticalHeader()->offset();
      hasScrolled_ = false;
      updateGeometries();
      // A list that shows its end keeps its last row at the bottom, while the new geometry puts a whole row at the top.
      // The rows move without a scroll, and the pixels on screen must move with them.
      if (hasScrolled_) {
        viewport()->update();
      } else if (const int shift = offset - verticalHeader()->offset(); shift != 0) {
        scrollDirtyRegion(0, shift);
        viewport()->scroll(0, shift);
      }
      // A list that showed its end goes on showing it.
      if (isAtEnd) bar_->setValue(bar_->maximum());
    });
    QRect added = visualRect(model()->index(*first, 0));
    added.setLeft(0);
    added.setRight(viewport()->width());
    added.setBottom(viewport()->height());
    viewport()->update(added & viewport()->rect());
  }

 private:
  HistoryScrollBar* bar_;
  bool needsWholeLayout_ = true;
  bool hasScrolled_ = false;
  std::optional<int> firstAdded_;
};

QTableView* AddHistoryView(LineList& lines, QWidget* panel, TwipRect place) {
  auto* view = Add<HistoryView>(panel, "Combo1", place);
  view->setModel(new LinesModel(lines, view));
  view->horizontalHeader()->hide();
  view->horizontalHeader()->setStretchLastSection(true);
  view->verticalHeader()->hide();
  view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->verticalHeader()->setMinimumSectionSize(1);
  view->FitRowsToFont();
  view->setShowGrid(false);
  view->setWordWrap(false);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  // The bar paints all of its place.
  view->verticalScrollBar()->setAttribute(Qt::WA_OpaquePaintEvent);
  return view;
}

// A key may add thousands of lines, so the list moves to its end only once they are all there.
void KeepLastLineSelected(QAbstractItemView* list) {
  auto* timer = new QTimer(list);
  timer->setSingleShot(true);
  timer->callOnTimeout([list] {
    const QAbstractItemModel& model = *list->model();
    list->setCurrentIndex(model.index(model.rowCount() - 1, 0));
  });
  QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, timer, [timer] {
    if (!timer->isActive()) timer->start();
  });
}

void OnLineDoubleClicked(QAbstractItemView* list, std::function<void(const QString&)> handler) {
  Connect(list, &QAbstractItemView::doubleClicked, list,
          [handler = std::move(handler)](const QModelIndex& line) { handler(line.data().toString()); });
}

}  // namespace

HistoryPanels::HistoryPanels(Socket& calculator) : calculator_(calculator), engine_(calculator.Engine) {
  AddHistory();
  AddAuxiliaryDisplay();
}

void HistoryPanels::ShowCountIn(QLabel* label) {
  count_ = label;
  engine_.OnDisplayWritten = [this] { ShowCount(); };
  ShowCount();
}

void HistoryPanels::AddHistory() {
  auto* list = AddHistoryView(engine_.History, calculator_.Panels.Frame(PanelId::History),
                              {kMargin, kMargin, kInnerWidth, kHistoryHeight});
  calculator_.Panels.StyleAsList(list, {});
  list->setAccessibleName(calculator_.Window.Text(Txt::CalcHistoryHeading));
  ExplainOnPress(list, Topic::kHistory);
  KeepLastLineSelected(list);
  OnLineDoubleClicked(list, [this](const QString& line) { RecoverFromHistory(line); });

  Keypad& keys = calculator_.Keys;
  const TwipRect key = RowOf(Key::History).Place.Area;
  const TwipRect underKey = {key.Left, key.Height + 24, key.Width, layout::kTabRow.Height - key.Height - 24};
  fillBar_ = Add<FillBar>(keys.ButtonOf(Key::History).parentWidget(), "Picture1", underKey);
  calculator_.Colours.Follow([this] { fillBar_->SetGround(calculator_.Colours.DisplayText()); });

  keys.Bind(Key::History, [this] { calculator_.Panels.ToggleHistory(); });
  keys.Bind(Key::ClearHistory, [this] {
    engine_.History.Clear();
    ShowCount();
  });
  calculator_.Menus.Bind(FileEntry::PrintHistory, [this] {
    calculator_.Services.Print(HistorySheet(engine_.UserLocale(), engine_.History.Lines()),
                               calculator_.Window.ToolName());
  });
}

void HistoryPanels::AddAuxiliaryDisplay() {
  Panels& panels = calculator_.Panels;
  auto* heading = Add<Label>(panels.Frame(PanelId::Auxiliary), "AuxiliaryHeading", {kMargin, 12, kInnerWidth, 180},
                             calculator_.Window.Text(Txt::CalcAuxiliaryDisplay), Qt::AlignCenter);
  heading->setFont(BoldScreenFont(6.75));
  calculator_.Colours.Follow([this, heading] { SetTextColour(heading, calculator_.Colours.WindowText()); });

  const std::array lists = {&panels.Operands, &panels.Results};
  constexpr int kPitch = (kInnerWidth + kMargin) / 2;
  for (int side = 0; side < std::ssize(lists); ++side) {
    const TwipRect place = {kMargin + side * kPitch, 198, kPitch - kMargin, kAuxiliaryHeight};
    QListWidget* list = AddMirror(*lists[side], PanelId::Auxiliary, ElementName("List3", side), place,
                                  Txt::CalcAuxiliaryDisplay, Topic::kAuxiliaryDisplay);
    OnLineDoubleClicked(list, [this](const QString& line) {
      const QString number = ExtractNumberPart(line, TextSide::End, engine_.UserLocale().Numbers);
      if (!number.isEmpty()) engine_.RecoverValue(number);
    });
  }
  calculator_.Keys.Bind(Key::ClearAuxiliary, [&panels] { panels.ClearAuxiliaryDisplay(); });
  calculator_.Menus.Bind(FileEntry::PrintAuxiliaryDisplay, [this, &panels] {
    calculator_.Services.Print(
        AuxiliaryDisplaySheet(engine_.UserLocale(), panels.Operands.Lines(), panels.Results.Lines()),
        calculator_.Window.ToolName());
  });
}

QListWidget* HistoryPanels::AddMirror(LineList& lines, PanelId panel, const QString& name, TwipRect place, Phrase tip,
                                      int topic) {
  QListWidget* list = calculator_.Panels.AddList(calculator_.Panels.Frame(panel), name, place, tip);
  list->addItems(lines.Lines());
  lines.OnAdded = [list](const QString& line) { list->addItem(line); };
  lines.OnCleared = [list] { list->clear(); };
  ExplainOnPress(list, topic);
  return list;
}

void HistoryPanels::ExplainOnPress(QWidget* list, int topic) {
  OnMousePress(list, [explain = calculator_.Keys.AsKey(topic, [] {})](QMouseEvent&) { explain(); });
}

void HistoryPanels::ShowCount() {
  const int count = engine_.History.Count();
  count_->setText(engine_.UserLocale().Text(Txt::CalcHistoryCount) + ' ' + QString::number(count));
  fillBar_->SetShare(static_cast<double>(count) / kHistoryLineLimit);
}

void HistoryPanels::RecoverFromHistory(const QString& line) {
  const QString number = ExtractNumberPart(line, TextSide::Start, engine_.UserLocale().Numbers);
  if (number.isEmpty()) return;
  const bool isAngle = line.contains(u'°');
  if (isAngle && !line.endsWith(u')')) {
    engine_.SetDisplay(line);
  } else if (isAngle && line.contains(u'(')) {
    engine_.SetDisplay(line.section(u'(', 0, 0).remove(u' '));
  } else {
    engine_.SetFunction(engine_.UserLocale().Text(Txt::CalcRecoverValue));
    engine_.SetDisplay(number);
  }
  engine_.EndNumberEntry();
}

}  // namespace velquo::calculator

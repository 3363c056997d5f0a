#include "calculator/ui/history_panels.h"

#include <QListWidget>
#include <QTimer>

#include "calculator/core/sheets.h"
#include "calculator/ui/layout.h"
#include "calculator/ui/topics.h"
#include "texts/calculator.h"

namespace velquo::calculator {
namespace {

constexpr int kMargin = 72;
constexpr int kInnerWidth = layout::kPanel.Width - 2 * kMargin;
constexpr int kHistoryHeight = 1350;
constexpr int kAuxiliaryHeight = 1230;

// A key may add thousands of lines, so the list moves to its end only once they are all there.
void KeepLastLineSelected(QListWidget* list) {
  auto* timer = new QTimer(list);
  timer->setSingleShot(true);
  timer->callOnTimeout([list] { list->setCurrentRow(list->count() - 1); });
  QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, timer, [timer] {
    if (!timer->isActive()) timer->start();
  });
}

void OnLineDoubleClicked(QListWidget* list, std::function<void(const QString&)> handler) {
  QObject::connect(list, &QListWidget::doubleClicked, list,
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
  QListWidget* list = AddMirror(engine_.History, PanelId::History, "Combo1",
                                {kMargin, kMargin, kInnerWidth, kHistoryHeight}, {}, Topic::kHistory);
  list->setAccessibleName(calculator_.Window.Text(Txt::CalcHistoryHeading));
  list->setUniformItemSizes(true);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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
    calculator_.Services.Print(HistorySheet(engine_.UserLocale(), engine_.History.Lines()));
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
        AuxiliaryDisplaySheet(engine_.UserLocale(), panels.Operands.Lines(), panels.Results.Lines()));
  });
}

QListWidget* HistoryPanels::AddMirror(LineList& lines, PanelId panel, const QString& name, TwipRect place, Phrase tip,
                                      int topic) {
  QListWidget* list = calculator_.Panels.AddList(calculator_.Panels.Frame(panel), name, place, tip);
  list->addItems(lines.Lines());
  lines.OnAdded = [list](const QString& line) { list->addItem(line); };
  lines.OnCleared = [list] { list->clear(); };
  OnMousePress(list, [explain = calculator_.Keys.AsKey(topic, [] {})](QMouseEvent&) { explain(); });
  return list;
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

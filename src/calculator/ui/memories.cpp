/*
 * Keeps the numbered memories in the settings and shows them as the lines of a list. The commands
 * of the menu and of the recall and add keys go through Run, which logs a name, runs the command
 * under the engine's Attempt, ends the number entry and rewrites the list. AddSilently goes
 * without the log and the end of the entry. Memories are numbered from 1, while list rows and the
 * slots of the shared memories start at 0.
 */
#include "calculator/ui/memories.h"

#include <algorithm>

#include <QListWidget>

#include "calculator/ui/layout.h"
#include "calculator/ui/topics.h"
#include "platform/core/checked_math.h"
#include "platform/ui/events.h"
#include "texts/calculator.h"
#include "texts/common.h"

namespace velquo::calculator {
namespace {

constexpr int kMemoryCount = 20;
// The position is the slot: index 0 is R1, and the same index picks its label and its value in the
// settings.
constexpr Key kSharedKeys[] = {Key::RecallR1, Key::RecallR2, Key::RecallR3, Key::RecallR4};

}  // namespace

Memories::Memories(Socket& calculator)
    : calculator_(calculator),
      engine_(calculator.Engine),
      settings_(calculator.Services.Settings),
      list_(calculator.Panels.AddList(calculator.Window.Client(), "Memo", {}, Txt::CalcMemoryListTip)) {
  list_->hide();
  // The rows must exist before the resize handler and RefreshMemoryList, as both use item()
  // without a test for null.
  for (int number = 1; number <= kMemoryCount; ++number) {
    list_->addItem(QString());
    list_->item(number - 1)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  OnEvent(list_->viewport(), QEvent::Resize, [this](QEvent&) {
    SpreadRows();
    return false;
  });
  RefreshMemoryList();
  AddMenu();
  BindKeys();
}

void Memories::AddSilently(int number) {
  engine_.Attempt([&] { AddDisplayTo(number); });
  RefreshMemoryList();
}

// Copies the labels as they are now, so it has to be called again after they change. The
// constructor does not call it.
void Memories::ShowDescriptions() {
  for (int slot = 0; slot < std::ssize(kSharedKeys); ++slot) {
    calculator_.Keys.ButtonOf(kSharedKeys[slot]).setToolTip(settings_.InterModuleMemoryLabel[slot]);
  }
}

void Memories::ShowLayout(int layoutWidth) { Place(list_, layout::MemoriesList(layoutWidth)); }

// isHidden() tells whether the list itself is closed; isVisible() would also be false while the
// window is not on screen.
bool Memories::IsListShown() const { return !list_->isHidden(); }

// The twenty lines share the list's height, so that all of them show at once, as far as the font lets them.
void Memories::SpreadRows() {
  // A viewport 400 high gives rows of 400 / 20 = 20. At 200 the share is 10, so a font 15 high
  // wins and the rows no longer fit at once.
  const int rowHeight = std::max(list_->fontMetrics().height(), list_->viewport()->height() / kMemoryCount);
  for (int row = 0; row < kMemoryCount; ++row) list_->item(row)->setSizeHint({0, rowHeight});
}

void Memories::AddMenu() {
  QMenu* menu = AddPopupMenu(&calculator_.Window, "MemoMenu0");
  const auto add = [&](Phrase caption, std::function<void()> command) {
    const QString name = ElementName("MemoMenu", static_cast<int>(menu->actions().size()));
    return AddEntry(menu, name, ' ' + calculator_.Window.Text(caption), std::move(command));
  };
  add(Txt::CalcRecallMemory, [this] { Recall(Selected()); });
  add(Txt::CalcAddToMemory, [this] { AddTo(Selected()); });
  // The caption is empty here because it holds the number on the display, and is written when the
  // menu opens.
  QAction* store = add({}, [this] {
    Run(StoreCaption(Selected()), [this] { settings_.CalcMemory[Selected()] = engine_.DisplayValue(); });
  });
  add(Txt::CalcClearMemory,
      [this] { Run(Named(Txt::CalcClearMemory, Selected()), [this] { settings_.CalcMemory[Selected()] = 0; }); });
  add(Txt::ClearAllMemories,
      [this] { Run(calculator_.Window.Text(Txt::ClearAllMemories), [this] { settings_.CalcMemory = {}; }); });

  const auto open = calculator_.Keys.AsKey(Topic::kMemories, [this, menu, store] {
    // Qt takes a single & in a menu text as the mark of a shortcut letter, so it is doubled to
    // show as itself.
    store->setText(' ' + StoreCaption(Selected()).replace("&", "&&"));
    menu->popup(QCursor::pos());
  });
  Connect(list_, &QListWidget::clicked, list_, open);
}

void Memories::BindKeys() {
  Keypad& keys = calculator_.Keys;
  keys.Bind(Key::Memories, [this] {
    RefreshMemoryList();
    ToggleList(list_);
    // Called after the toggle, so that IsListShown already gives the new state.
    if (OnListShownOrHidden) OnListShownOrHidden();
  });
  keys.Bind(Key::RecallMemory1, [this] { Recall(1); });
  keys.Bind(Key::AddToMemory1, [this] { AddTo(1); });
  for (int slot = 0; slot < std::ssize(kSharedKeys); ++slot) {
    keys.Bind(kSharedKeys[slot], [this, slot] { RecallShared(slot); });
  }
}

void Memories::RefreshMemoryList() {
  for (int number = 1; number <= kMemoryCount; ++number) {
    const QString value = calculator_.Window.Numbers().Text(settings_.CalcMemory[number]);
    list_->item(number - 1)->setText(QString::number(number).rightJustified(2, u'0') + " = " + value);
  }
}

// Some commands hold references to their caller's arguments, so a command must have run by the
// time this returns.
void Memories::Run(const QString& name, const std::function<void()>& command) {
  engine_.LogOperation(name);
  engine_.Attempt(command);
  engine_.EndNumberEntry();
  RefreshMemoryList();
}

QString Memories::Named(Phrase command, int number) const {
  return calculator_.Window.Text(command) + ' ' + QString::number(number);
}

QString Memories::StoreCaption(int number) const { return QString("M%1 = ").arg(number) + engine_.Display(); }

// Row 4 is memory 5. The menu opens on a click in the list, which makes the clicked row the
// current one.
int Memories::Selected() const { return list_->currentRow() + 1; }

void Memories::Recall(int number) {
  Run(Named(Txt::CalcRecallMemory, number),
      [&] { engine_.SetDisplay(calculator_.Window.Numbers().Text(settings_.CalcMemory[number])); });
}

void Memories::AddTo(int number) {
  Run(Named(Txt::CalcAddToMemory, number), [&] { AddDisplayTo(number); });
}

void Memories::RecallShared(int slot) {
  const QString& description = settings_.InterModuleMemoryLabel[slot];
  const QString memory = calculator_.Window.Text(Txt::CalcRecallMemory) + QString(" R%1").arg(slot + 1);
  Run(calculator_.Window.WithColon(memory) + ' ' + description, [&] {
    engine_.SetResult(description);
    engine_.SetDisplay(calculator_.Window.Numbers().Text(settings_.InterModuleMemory[slot]));
  });
}

void Memories::AddDisplayTo(int number) {
  double& memory = settings_.CalcMemory[number];
  // Checked works on the sum before the assignment, so if it throws, the memory keeps its old
  // value. Both callers run this inside Attempt.
  memory = Checked(memory + engine_.DisplayValue());
}

}  // namespace velquo::calculator

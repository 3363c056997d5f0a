/*
 * Builds menus and their entries as children of the bar, menu or owner they are given, which
 * deletes them in the end. Actions are hooked up through Connect and so run under the guard of the
 * window.
 */
#include "platform/ui/menus.h"

#include "platform/ui/events.h"

namespace velquo {
namespace {

// Only makes the menu. AddSubmenu also adds its entry to the parent, while a popup menu appears
// nowhere until it is shown.
QMenu* MakeMenu(QWidget* parent, const QString& name, const QString& caption) {
  auto* menu = new QMenu(caption, parent);
  menu->menuAction()->setObjectName(name);
  return menu;
}

QMenu* AddSubmenu(QWidget* parent, const QString& name, const QString& caption) {
  QMenu* menu = MakeMenu(parent, name, caption);
  menu->setAttribute(Qt::WA_WindowPropagation);  // Takes the menu bar's colour.
  parent->addAction(menu->menuAction());
  return menu;
}

QAction* AddAction(QWidget* menu, const QString& name, const QString& caption, const QKeySequence& shortcut) {
  auto* entry = new QAction(caption, menu);
  entry->setObjectName(name);
  entry->setShortcut(shortcut);
  // Holding the shortcut down runs the action once and not over and over.
  entry->setAutoRepeat(false);
  menu->addAction(entry);
  return entry;
}

}  // namespace

QMenu* AddMenu(QMenuBar* bar, const QString& name, const QString& caption) { return AddSubmenu(bar, name, caption); }

QMenu* AddMenu(QMenu* parent, const QString& name, const QString& caption) { return AddSubmenu(parent, name, caption); }

QMenu* AddPopupMenu(QWidget* owner, const QString& name) { return MakeMenu(owner, name, {}); }

QAction* AddEntry(QMenu* menu, const QString& name, const QString& caption, std::function<void()> action,
                  const QKeySequence& shortcut) {
  QAction* entry = AddAction(menu, name, caption, shortcut);
  // The entry is its own context, so the connection ends with it.
  Connect(entry, &QAction::triggered, entry, std::move(action));
  return entry;
}

QAction* AddEntry(QMenuBar* bar, const QString& name, const QString& caption, std::function<void()> action) {
  QAction* entry = AddAction(bar, name, caption, {});
  Connect(entry, &QAction::triggered, entry, std::move(action));
  return entry;
}

QAction* AddTickEntry(QMenu* menu, const QString& name, const QString& caption, std::function<void()> action,
                      const QKeySequence& shortcut) {
  QAction* entry = AddAction(menu, name, caption, shortcut);
  entry->setCheckable(true);
  Connect(entry, &QAction::triggered, entry, [entry, action = std::move(action)](bool toggledByQt) {
    // Qt has already flipped the tick when the signal comes. An unticked entry arrives here with
    // true and is set back to false before the action runs. Setting the tick does not emit
    // triggered, so this does not call itself.
    entry->setChecked(!toggledByQt);
    action();
  });
  return entry;
}

void TickOnly(std::span<QAction* const> group, int chosen) {
  // With chosen at -1 no index matches and every tick goes.
  for (int i = 0; i < std::ssize(group); ++i) group[i]->setChecked(i == chosen);
}

}  // namespace velquo

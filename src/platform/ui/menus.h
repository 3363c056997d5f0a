#pragma once

#include <functional>
#include <span>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace velquo {

// The name goes to the menu's own entry (`QMenu::menuAction`).
QMenu* AddMenu(QMenuBar* bar, const QString& name, const QString& caption);
QMenu* AddMenu(QMenu* parent, const QString& name, const QString& caption);

// A menu that belongs to `owner` and is shown with `QMenu::popup`.
QMenu* AddPopupMenu(QWidget* owner, const QString& name);

QAction* AddEntry(QMenu* menu, const QString& name, const QString& caption, std::function<void()> action,
                  const QKeySequence& shortcut = {});
QAction* AddEntry(QMenuBar* bar, const QString& name, const QString& caption, std::function<void()> action);

// An entry with a tick that only the code changes, with `QAction::setChecked`: `action` sees the tick as it was.
QAction* AddTickEntry(QMenu* menu, const QString& name, const QString& caption, std::function<void()> action,
                      const QKeySequence& shortcut = {});

// Ticks one entry of a group of alternatives, or none when `chosen` is outside it.
void TickOnly(std::span<QAction* const> group, int chosen);

}  // namespace velquo

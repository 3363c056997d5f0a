#pragma once

#include <utility>

#include <QWidget>

#include "platform/ui/metrics.h"

namespace velquo {

// Puts a widget at its place in its parent. The place is remembered, so the widget follows when its window stretches.
void Place(QWidget* widget, TwipRect place);

// Where `widget` was last placed, or dragged to.
TwipRect PlaceOf(const QWidget* widget);

// Moves a placed widget to a point of its parent given in pixels, and remembers that as its place.
void MoveTo(QWidget* widget, QPoint topLeft);

// Makes a control, names it and places it. The parent is the last argument of the control's constructor. Controls take
// their turn in the tab order as they are made.
template <typename Control, typename... Arguments>
Control* Add(QWidget* parent, const QString& name, TwipRect place, Arguments&&... arguments) {
  auto* control = new Control(std::forward<Arguments>(arguments)..., parent);
  control->setObjectName(name);
  Place(control, place);
  return control;
}

// The name of one element of a control array: "Command10(3)".
QString ElementName(const QString& array, int index);

// How many times wider and higher than designed the window of `widget` is now.
QSizeF StretchOf(const QWidget* widget);

// Lays out everything inside `area` for a new stretch, from the design places and fonts so that nothing drifts.
void ApplyStretch(QWidget* area, QSizeF stretch);

}  // namespace velquo

#pragma once

#include "shell/ui/tool_window.h"

namespace velquo::elements {

// A veil over the window's gradient, on which small print stays readable.
inline constexpr Surface kVeil = {.Fill = QColor(255, 255, 255, 150), .Radius = 6};

inline constexpr double kCaptionPoints = 7.5;

// A label in small print, on no ground of its own.
inline Label* AddCaption(QWidget* parent, const QString& name, TwipRect place, const QString& text,
                         Qt::Alignment alignment = Qt::AlignLeft) {
  auto* caption = Add<Label>(parent, name, place, text, alignment);
  caption->setFont(ScreenFont(kCaptionPoints));
  return caption;
}

}  // namespace velquo::elements

#pragma once

#include <QLineEdit>

#include "platform/ui/button.h"
#include "platform/ui/metrics.h"

namespace velquo::banking {

// The client area, and the edges that its controls keep to, in twips.
inline constexpr TwipSize kWindowSize = {6870, 6120};
inline constexpr int kLeftEdge = 150;
inline constexpr int kRightEdge = kWindowSize.Width - kLeftEdge;
// The row of small buttons above the grid.
inline constexpr int kToolRowTop = 3384;
inline constexpr int kToolRowHeight = 324;

inline constexpr QColor kPeach{255, 224, 192};
inline constexpr ButtonColours kCommandColours{.Face = {252, 240, 214}};

// A box whose text can be copied but not typed in. Tab passes it by.
QLineEdit* AddLockedBox(QWidget* parent, const QString& name, TwipRect place, double points, const QColor& text,
                        const QColor& background);

}  // namespace velquo::banking

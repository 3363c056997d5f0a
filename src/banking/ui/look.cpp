/*
 * Makes the read-only box shared by the keypad's display, the input rows and the results; callers
 * adjust alignment or focus afterwards.
 */
#include "banking/ui/look.h"

#include "platform/ui/placement.h"

namespace velquo::banking {

QLineEdit* AddLockedBox(QWidget* parent, const QString& name, TwipRect place, double points, const QColor& text,
                        const QColor& background) {
  constexpr QColor kUnused{240, 214, 150};
  auto* box = Add<QLineEdit>(parent, name, place);
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::ClickFocus);
  box->setAlignment(Qt::AlignCenter);
  box->setFont(BoldScreenFont(points));
  SetColours(box, text, background);
  // Read back after SetColours, so the disabled background is added to those colours.
  QPalette colours = box->palette();
  colours.setColor(QPalette::Disabled, QPalette::Base, kUnused);
  box->setPalette(colours);
  return box;
}

}  // namespace velquo::banking

/*
 * Gives the cards of the window their common frame, heading and counter style. A card keeps a
 * reference to the window, from which it takes its texts, so the window has to outlive it.
 */
#include "geometry/ui/card.h"

namespace velquo::geometry {
namespace {

// The fill's fourth number is its opacity: 170 of 255 lets about a third of the background
// through.
constexpr Surface kFrame{.Fill = {255, 255, 255, 170}, .Border = {90, 104, 214}, .Radius = 8};
constexpr QColor kHeadingInk{38, 35, 92};
constexpr QColor kCounterDigits{64, 255, 96};
constexpr QColor kCounterGround{0, 64, 0};

}  // namespace

Card::Card(ToolWindow& window, QWidget* parent) : Panel(kFrame, parent), window_(window) {}

Label* Card::AddHeading(const QString& name) {
  auto* heading = Add<Label>(this, name, {kPadding, 60, 2160, 312});
  heading->setFont(BoldScreenFont(9));
  SetTextColour(heading, kHeadingInk);
  return heading;
}

Label* Card::AddCounter(const QString& name, TwipRect place) {
  auto* counter = Add<Label>(this, name, place, QString(), Qt::AlignCenter);
  counter->setFont(BoldScreenFont(9.75));
  counter->SetSurface({.Fill = kCounterGround, .Border = Theme::kOutline});
  SetTextColour(counter, kCounterDigits);
  return counter;
}

}  // namespace velquo::geometry

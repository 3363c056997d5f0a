/*
 * Repeats the engine's display and result in large type, in a borderless window directly above the
 * calculator. ShowLayout sizes the window and both fields for one of two layouts and ends with
 * Refresh, which copies the texts from the engine. The strip does not listen to the engine, so
 * Refresh has to be called after the engine changes.
 */
#include "calculator/ui/strip.h"

#include <QPainter>

#include "calculator/ui/layout.h"
#include "texts/calculator.h"

namespace velquo::calculator {
namespace {

struct StripLayout {
  int Inset;
  int NumberHeight;
  int ResultTop;
  int ResultHeight;
  double NumberPoints;
  double LcdPoints;
  double ResultPoints;
};

constexpr StripLayout kScientific = {855, 600, 700, 600, 26, 19, 16};
constexpr StripLayout kNormal = {170, 950, 830, 500, 17, 14, 10};
constexpr int kHeight = 1380;
constexpr int kLeft = 120;
constexpr int kTop = 60;
constexpr QColor kOutline{0, 0, 192};
constexpr int kOutlinePixels = 6;

}  // namespace

Strip::Strip(ToolWindow& calculator, const Engine& engine, ColourScheme& colours)
    : ToolWindow(calculator.Services(),
                 {.Name = "Form5", .Size = {layout::kScientificWidth, kHeight}, .Frame = WindowFrame::Borderless}),
      calculator_(calculator),
      engine_(engine),
      number_(Add<DisplayField>(Client(), "numero", {}, Qt::AlignRight, DisplayField::Lines::One)),
      result_(Add<DisplayField>(Client(), "result", {}, Qt::AlignHCenter, DisplayField::Lines::Wrapped)) {
  // Keeps it out of the task bar.
  setWindowFlag(Qt::Tool);
  // Showing the strip leaves the focus with the window that has it.
  setAttribute(Qt::WA_ShowWithoutActivating);
  number_->setToolTip(Text(Txt::CalcDisplayTip));
  result_->setToolTip(Text(Txt::CalcResultTip));
  for (QWidget* part : std::initializer_list<QWidget*>{Client(), number_, result_}) MoveFormByDrag(part, this);

  colours.PaintAsDisplay(Client());
  OnEvent(Client(), QEvent::Paint, [this, &colours](QEvent&) {
    QPainter painter(Client());
    painter.setBrush(colours.DisplayBack());
    painter.setPen(QPen(kOutline, kOutlinePixels, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(Client()->rect());
    return true;
  });
}

void Strip::ShowLayout(int width, bool isScientific, bool usesLcdFont) {
  const StripLayout& sizes = isScientific ? kScientific : kNormal;
  // The inset covers both margins: in the normal layout a width of 5000 gives boxes 4830 wide,
  // from 120 to 4950, which leaves 50 on the right.
  const int boxWidth = width - sizes.Inset;
  SetClientSize({width, kHeight});
  Place(number_, {kLeft, kTop, boxWidth, sizes.NumberHeight});
  Place(result_, {kLeft, sizes.ResultTop, boxWidth, sizes.ResultHeight});
  number_->setFont(usesLcdFont ? BoldScreenFont(sizes.LcdPoints, Typeface::Lcd) : BoldScreenFont(sizes.NumberPoints));
  result_->setFont(BoldScreenFont(sizes.ResultPoints));
  Refresh();
}

void Strip::Refresh() {
  number_->SetText(engine_.Display());
  result_->SetText(engine_.Result());
}

// The strip's bottom meets the calculator's top: with the calculator at y 300, a strip 92 high
// goes to y 208.
void Strip::MoveAboveCalculator() { move(calculator_.x(), calculator_.y() - height()); }

}  // namespace velquo::calculator

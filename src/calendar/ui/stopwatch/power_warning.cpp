/*
 * Builds a hidden column to the right of the plain window and shows or hides it together with a
 * change of the window's width. The constructor makes all the labels once. Describe then only
 * swaps the sentence about what will happen, and the seconds label is refilled as time runs down.
 * Show and Hide may be called repeatedly, since both return early when there is nothing to change.
 */
#include "calendar/ui/stopwatch/power_warning.h"

#include <QRegularExpression>

#include "calendar/ui/stopwatch/look.h"
#include "texts/stopwatch.h"

namespace velquo::stopwatch {
namespace {

constexpr int kWidth = kSizeWithWarning.Width - kPlainSize.Width - kMargin;
constexpr QColor kAlertRed{190, 24, 32};
constexpr Surface kAlertCard{.Fill = {255, 248, 222}, .Border = kAlertRed, .Radius = 5};

}  // namespace

PowerWarning::PowerWarning(ToolWindow& window)
    : window_(window),
      column_(Add<Panel>(window.Client(), "WarningColumn",
                         {kPlainSize.Width, kMargin, kWidth, kPlainSize.Height - 2 * kMargin}, kAlertCard)) {
  // Hidden explicitly, the column stays out of sight when the window itself is shown.
  column_->hide();
  Add<Picture>(column_, "WarningSign", {(kWidth - 720) / 2, 240, 720, 720}, "boxes/warning");
  Label* heading = AddParagraph("Label13", 1020, 396, Txt::WatchWarning);
  heading->setFont(BoldScreenFont(11));
  SetTextColour(heading, kAlertRed);
  AddSecondsLine(1572);
  consequence_ = AddParagraph("Label11", 2052, 840, Txt::WatchUntilShutdown);
  AddParagraph("Label12", 3012, 960, Txt::WatchHowToCancel)->setFont(BoldScreenFont());
}

void PowerWarning::Describe(PowerAction action) {
  // Serves for every action other than a shutdown.
  const Phrase untilRest =
      window_.Services().Settings.OsFamily == 1 ? Txt::WatchUntilSuspend : Txt::WatchUntilScreenSaver;
  consequence_->setText(window_.Text(action == PowerAction::ShutDown ? Txt::WatchUntilShutdown : untilRest));
}

void PowerWarning::Show() {
  // A minimised window goes on even if its column is already out, so that it is restored and
  // raised.
  if (column_->isVisible() && !window_.isMinimized()) return;
  column_->show();
  window_.SetClientSize(kSizeWithWarning);
  window_.RestoreToNormal();
  window_.raise();
}

void PowerWarning::Hide() {
  // Tests the column's own hidden flag, which stays clear while the window is minimised, so the
  // width is taken back then too.
  if (column_->isHidden()) return;
  column_->hide();
  window_.SetClientSize(kPlainSize);
}

Label* PowerWarning::AddParagraph(const QString& name, int top, int height, Phrase text) {
  auto* paragraph = Add<Label>(column_, name, {kMargin, top, kWidth - 2 * kMargin, height}, window_.Text(text),
                               Qt::AlignHCenter | Qt::AlignTop);
  paragraph->setWordWrap(true);
  return paragraph;
}

// The text is two words after blanks, and the seconds stand in the gap between them.
void PowerWarning::AddSecondsLine(int top) {
  constexpr int kHeight = 336;
  constexpr int kSecondsWidth = 480;
  const QString text = window_.Text(Txt::WatchSecondsLeft);
  const QFont font = ScreenFont(10);
  const auto twipsUpTo = [&](qsizetype position) {
    // Measures the text before a position in the label's own font, in twips like the rest of the
    // layout.
    return QFontMetrics(font).horizontalAdvance(text.left(position)) * kTwipsPerPixel;
  };
  const QRegularExpressionMatch gap = QRegularExpression(R"((\S+)( +)\S)").match(text);
  // Leading blanks are left out of the centring. With a text 1500 wide, 300 of it blanks, left is
  // (2160 - 1500 - 300) / 2 = 180, and the words run from 480 to 1680, around the column's middle
  // at 1080.
  const int left = (kWidth - twipsUpTo(text.size()) - twipsUpTo(gap.capturedStart(1))) / 2;
  const int middleOfGap = left + (twipsUpTo(gap.capturedStart(2)) + twipsUpTo(gap.capturedEnd(2))) / 2;

  Add<Label>(column_, "Label17", {left, top, kWidth - left, kHeight}, text)->setFont(font);
  // Added after the text's label, so it is stacked above it.
  seconds_ = Add<Label>(column_, "Label18", {middleOfGap - kSecondsWidth / 2, top, kSecondsWidth, kHeight}, QString(),
                        Qt::AlignCenter);
  seconds_->setFont(BoldScreenFont(9, Typeface::Lcd));
  seconds_->SetSurface({.Fill = kAlarmGround});
  SetTextColour(seconds_, kAlarmDigits);
}

}  // namespace velquo::stopwatch

#include "shell/core/sheets.h"

#include "texts/common.h"

namespace velquo {
namespace {

constexpr double kBannerPoints = 7;

}  // namespace

Sheet RunningPageHeader(const Locale& locale, const QString& banner, const PageHeadLayout& layout) {
  Sheet head;
  head.SetFont(SansFont(kBannerPoints)).Blank(layout.BlankLinesAbove);
  head.Line({{layout.BannerColumn, banner}, PageNumberAt(layout.PageColumn, locale.Text(Txt::Page))});
  head.Blank(layout.BlankLinesBelow);
  return head;
}

Sheet LastMessageSheet(const Locale& locale, const QString& title, const QString& text) {
  Sheet sheet;
  sheet.Blank(2).SetFont(SansFont(kBannerPoints)).Line(14, locale.Text(Txt::PrintBanner)).Blank(3);
  sheet.SetFont(SansFont(18)).Line(6, locale.Text(Txt::InformationMessage)).Blank().Line(6, title).Blank();
  // Each line ends at a line feed, the last one too; so a text that ends with one closes with an empty line.
  sheet.SetFont(MonoFont(12)).Lines(9, text + '\n').Blank();
  return sheet;
}

Sheet ReportSheet(const Locale& locale, const QString& text, const QString& family, double points) {
  constexpr PageHeadLayout kLayout = {.BannerColumn = 17, .BlankLinesAbove = 0, .BlankLinesBelow = 0};
  const SheetFont font = {family, points + 1};
  Sheet sheet;
  sheet.SetPageHead(RunningPageHeader(locale, locale.Text(Txt::PrintBanner), kLayout).SetFont(font).Blank(2));
  sheet.SetFont(font).Lines(10, text);
  return sheet;
}

}  // namespace velquo

#pragma once

#include <QString>

#include "platform/core/locale.h"
#include "platform/sheet/sheet.h"

namespace velquo {

struct PageHeadLayout {
  int BannerColumn = 14;
  int PageColumn = 165;
  int BlankLinesAbove = 2;
  int BlankLinesBelow = 2;
};

// The small print that opens the pages of most printouts: a tool's banner, and "Page N" at the right. Add the title if
// it is repeated too, and hand it to `Sheet::SetPageHead`.
Sheet RunningPageHeader(const Locale& locale, const QString& banner, const PageHeadLayout& layout = {});

// What a message box said.
Sheet LastMessageSheet(const Locale& locale, const QString& title, const QString& text);

// The text of the report viewer. `family` and `points` are those on screen; paper gets one point more.
Sheet ReportSheet(const Locale& locale, const QString& text, const QString& family, double points);

}  // namespace velquo

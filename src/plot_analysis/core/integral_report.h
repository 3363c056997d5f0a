#pragma once

#include "platform/core/locale.h"
#include "plot_analysis/core/integrals.h"

namespace velquo::plot_analysis {

struct IntegralReportData {
  QString GraphTitle;
  TheoreticalIntegral Integral;
  double FirstX = 0;
  double LastX = 0;
  int PlotDecimals = 4;
};

// The title and the text of the box that shows the three rules, which the user may print.
QString IntegralReportTitle(const Locale& locale);
QString IntegralReportText(const Locale& locale, const IntegralReportData& data);

}  // namespace velquo::plot_analysis

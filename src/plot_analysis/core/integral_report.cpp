/*
 * Builds the title and the plain text of the integral report from localised phrases and figures
 * computed beforehand.
 */
#include "plot_analysis/core/integral_report.h"

#include "evaluator/core/plot_scale.h"
#include "texts/plot_analysis.h"

namespace velquo::plot_analysis {

QString IntegralReportTitle(const Locale& locale) {
  return "Velquo  -  DerarIvir  -  " + locale.Text(Txt::AnalysisDefiniteIntegralTitle) + ' ';
}

QString IntegralReportText(const Locale& locale, const IntegralReportData& data) {
  // X limits and results share the graph's number of decimals; the point count is a whole number
  // and bypasses this.
  const auto format = [&](double value) { return evaluator::FormatPlotNumber(value, data.PlotDecimals, locale); };
  const auto text = [&](Phrase phrase) { return locale.Text(phrase); };
  // Both line ends occur on purpose of layout: LF in the head, CRLF then LF after the first two
  // results, CRLF alone from Simpson's figure on.
  const QString lf = "\n";
  const QString crlf = "\r\n";
  QString report;
  report += text(Txt::AnalysisReportHeading) + lf + lf;
  report += data.GraphTitle + lf + lf;
  report += text(Txt::AnalysisPointCount) + " = " + QString::number(data.Integral.Inside.Count) + lf;
  report += text(Txt::AnalysisXStart) + " = " + format(data.FirstX) + lf;
  report += text(Txt::AnalysisXEnd) + " = " + format(data.LastX) + lf + lf;
  report += text(Txt::AnalysisMidpointRule) + lf + "I = " + format(data.Integral.Midpoint) + crlf + lf;
  report += text(Txt::AnalysisTrapezoidRule) + lf + "I = " + format(data.Integral.Trapezoids) + crlf + lf;
  report += text(Txt::AnalysisSimpsonRule) + lf + "I = " + format(data.Integral.Simpson) + crlf + crlf + crlf;
  report += text(Txt::AnalysisNote1) + crlf + text(Txt::AnalysisNote2) + crlf + text(Txt::AnalysisNote3) + crlf +
            text(Txt::AnalysisNote4);
  // The last note has no line end after it, so text appended here would continue its line.
  return report;
}

}  // namespace velquo::plot_analysis

#include "matrices/core/reports.h"

#include <cmath>

#include "texts/matrices.h"

namespace velquo::matrices {

QString DependenceReport(const Locale& locale, const QString& tag, const std::vector<int>& dependentRows) {
  if (dependentRows.empty()) {
    return locale.Text(Txt::MatAllRowsOf) + ' ' + tag + ' ' + locale.Text(Txt::MatAreIndependent);
  }
  QString report = locale.Text(Txt::MatDependenceStudy) + "\n\n" + locale.Text(Txt::MatInMatrix) + ' ' + tag + ' ' +
                   locale.Text(Txt::MatHolds) + "\n\n";
  for (const int row : dependentRows) {
    report += locale.Text(Txt::MatTheRow) + ' ' + QString::number(row) + ' ' + locale.Text(Txt::MatRowDepends) + '\n';
  }
  return report + '\n' + locale.Text(Txt::MatOtherRowsIndependent);
}

QString SolutionsText(const NumberFormat& numbers, const std::vector<double>& unknowns) {
  constexpr double kScale = 1E8;
  QString text;
  for (int index = 0; index < std::ssize(unknowns); ++index) {
    const double value = unknowns[index];
    // Rounding a value too large to have 8 decimals would only lose it.
    const double rounded = std::abs(value) < 1E15 / kScale ? std::round(value * kScale) / kScale : value;
    text += 'X' + QString::number(index + 1) + " =" + numbers.Text(rounded == 0 ? 0 : rounded) + '\n';
  }
  return text;
}

}  // namespace velquo::matrices

/*
 * Joins localized phrases and numbers computed beforehand into the texts of the dependence study
 * and of the solutions box.
 */
#include "matrices/core/reports.h"

#include "scientific/core/listed_numbers.h"
#include "texts/matrices.h"

namespace velquo::matrices {

QString DependenceReport(const Locale& locale, const QString& tag, const std::vector<int>& dependentRows) {
  if (dependentRows.empty()) {
    return locale.Text(Txt::MatAllRowsOf) + ' ' + tag + ' ' + locale.Text(Txt::MatAreIndependent);
  }
  QString report = locale.Text(Txt::MatDependenceStudy) + "\n\n" + locale.Text(Txt::MatInMatrix) + ' ' + tag + ' ' +
                   locale.Text(Txt::MatHolds) + "\n\n";
  // Row numbers are printed as given, with no shift, so the caller must pass them as the user is
  // to read them.
  for (const int row : dependentRows) {
    report += locale.Text(Txt::MatTheRow) + ' ' + QString::number(row) + ' ' + locale.Text(Txt::MatRowDepends) + '\n';
  }
  return report + '\n' + locale.Text(Txt::MatOtherRowsIndependent);
}

QString SolutionsText(const NumberFormat& numbers, const std::vector<double>& unknowns) {
  QString text;
  // The vector counts from 0 and the labels from X1; without unknowns the text stays empty.
  for (int index = 0; index < std::ssize(unknowns); ++index) {
    text += 'X' + QString::number(index + 1) + " =" + scientific::ListedNumber(unknowns[index], numbers) + '\n';
  }
  return text;
}

}  // namespace velquo::matrices

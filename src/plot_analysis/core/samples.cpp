/*
 * Turns table rows into parallel arrays of row, X and Y for the analyses, and spaces out the
 * abscissas of overlay curves. Both readers skip a row that lacks either number, so an index into
 * the arrays is not a table row; `Rows` leads back to it.
 */
#include "plot_analysis/core/samples.h"

namespace velquo::plot_analysis {
namespace {

std::optional<double> Read(const ValuesTable& table, int row, Column column, bool shown) {
  return shown ? table.ShownNumber(row, column) : table.Number(row, column);
}

}  // namespace

Samples ReadSamples(const ValuesTable& table, Column y, bool shown) {
  Samples samples;
  for (int row = 0; row < table.RowCount(); ++row) {
    const std::optional<double> x = Read(table, row, Column::X, shown);
    const std::optional<double> value = Read(table, row, y, shown);
    if (!x || !value) continue;
    samples.Rows.push_back(row);
    samples.X.push_back(*x);
    samples.Y.push_back(*value);
  }
  return samples;
}

Samples ReadDerivativeSamples(const ValuesTable& table, int order, bool shown) {
  Samples samples;
  const Column column = evaluator::DerivativeColumn(order);
  // A derivative of order n takes its own row and the n after it, so the last n rows give none:
  // with 10 rows and order 3 the loop ends after row 6.
  for (int row = 0; row + order < table.RowCount(); ++row) {
    bool isMadeOfNumbers = true;
    for (int used = row; used <= row + order && isMadeOfNumbers; ++used) {
      isMadeOfNumbers = table.Number(used, Column::X) && table.Number(used, table.FColumn());
    }
    const std::optional<double> x = Read(table, row, Column::X, shown);
    const std::optional<double> value = Read(table, row, column, shown);
    if (!isMadeOfNumbers || !x || !value) continue;
    samples.Rows.push_back(row);
    samples.X.push_back(*x);
    samples.Y.push_back(*value);
  }
  return samples;
}

std::vector<double> CurvePlaces(Range x) {
  std::vector<double> places;
  places.reserve(kCurvePlaces);
  for (int place = 0; place < kCurvePlaces; ++place) {
    // The fractions run from 0 to exactly 1, so both ends are included; place 150 gives 0.5.
    places.push_back(x.At(static_cast<double>(place) / (kCurvePlaces - 1)));
  }
  return places;
}

}  // namespace velquo::plot_analysis

/*
 * Stores the plotted data as rows of full-precision numbers, with a separate map of texts for
 * cells that must read exactly as given. Both setters go through `SetNumber`, which drops the old
 * text, and `Text` prefers the map to the number. Changing a cell does not refresh the
 * derivatives: the caller runs `FillDerivativeColumns` once the data are in, while starting or
 * ending a smoothing does it by itself.
 */
#include "evaluator/core/values_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "evaluator/core/plot_scale.h"
#include "platform/core/decimal_digits.h"

namespace velquo::evaluator {
namespace {

constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

constexpr int Index(Column column) { return static_cast<int>(column); }

bool ShowsFewDigits(Column column) { return column == Column::FirstDerivative || column == Column::SecondDerivative; }

}  // namespace

double RoundToDigits(double value, int digits) {
  std::array<char, 32> text;
  // One digit stands before the point, hence `digits - 1`: with 3 digits 2.0049 becomes 2.00e+00
  // and reads back as 2.
  const char* end =
      std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific, digits - 1).ptr;
  std::from_chars(text.data(), end, value);  // Leaves a value that would round beyond the largest number.
  return value;
}

void ValuesTable::SetRowCount(int count) {
  rowCount_ = count;
  // Only shrinks: a greater count adds no rows here, and the missing ones read as empty.
  if (count < std::ssize(rows_)) rows_.resize(count);
  // `X` is the first column, so in the map's order nothing of row `count` can come before this
  // key.
  texts_.erase(texts_.lower_bound({count, Column::X}), texts_.end());
}

void ValuesTable::Clear() {
  SetRowCount(0);
  RemoveTitleSuffix();
  isSmoothed_ = false;
  HasG = false;
}

std::optional<double> ValuesTable::Number(int row, Column column) const {
  if (row < 0 || row >= std::ssize(rows_) || std::isnan(rows_[row][Index(column)])) return std::nullopt;
  return rows_[row][Index(column)];
}

std::optional<double> ValuesTable::ShownNumber(int row, Column column) const {
  const std::optional<double> number = Number(row, column);
  if (!number) return std::nullopt;
  return RoundToDigits(*number,
                       ShowsFewDigits(column) ? DecimalDigits::kSinglePrecision : DecimalDigits::kDoublePrecision);
}

QString ValuesTable::Text(int row, Column column, NumberFormat format) const {
  if (const auto own = texts_.find({row, column}); own != texts_.end()) return own->second;
  const std::optional<double> number = Number(row, column);
  if (!number) return {};
  return ShowsFewDigits(column) ? format.SingleText(*number) : format.Text(*number);
}

bool ValuesTable::IsEmpty(int row, Column column) const {
  return !Number(row, column) && !texts_.contains({row, column});
}

int ValuesTable::FilledRows(Column column) const {
  // Gaps above count too: with only rows 0 and 4 filled the result is 5.
  int count = static_cast<int>(rows_.size());
  while (count > 0 && IsEmpty(count - 1, column)) --count;
  return count;
}

Curve ValuesTable::Points(Column column) const {
  Curve curve(rowCount_);
  for (int row = 0; row < rowCount_; ++row) {
    const std::optional<double> x = Number(row, Column::X);
    const std::optional<double> y = Number(row, column);
    if (x && y) curve[row] = QPointF(*x, *y);
  }
  return curve;
}

void ValuesTable::SetNumber(int row, Column column, std::optional<double> value) {
  while (row >= std::ssize(rows_)) rows_.emplace_back().fill(kNoNumber);
  rows_[row][Index(column)] = value && std::isfinite(*value) ? *value : kNoNumber;
  texts_.erase({row, column});
}

void ValuesTable::SetText(int row, Column column, const QString& text, NumberFormat format) {
  // The number goes first, because `SetNumber` erases the cell's text.
  SetNumber(row, column, format.Parse(text));
  if (!text.isEmpty()) texts_[{row, column}] = text;
}

void ValuesTable::FillDerivativeColumns() {
  // The count stays, but cells below the plotted rows, such as single results, are emptied.
  SetRowCount(rowCount_);
  for (int order = 1; order <= kHighestDerivative; ++order) {
    const Column source = order == 1 ? FColumn() : DerivativeColumn(order - 1);
    // A higher difference is formed from the column before as its cells read: the noise of the last binary digits
    // that they do not show would otherwise make 2, 2, 2 differ by 4.44E-15.
    const auto value = [&](int row, Column column) {
      return (column == source && order > 1 ? ShownNumber(row, column) : Number(row, column)).value_or(kNoNumber);
    };
    const auto ends = [&](int row, Column column) { return Range{value(row, column), value(row + 1, column)}; };
    for (int row = 0; row < rowCount_; ++row) {
      const Range x = ends(row, Column::X);
      // The rise between two large values can pass the largest double where the quotient does not.
      const double quotient = ends(row, source).SpanOver(x.Max - x.Min) + 0.0;
      // With F = 1, 4, 9 at X = 0, 1, 2 the first order is 3, 5 and an empty cell, the second 2
      // and two empty ones.
      const bool isDefined = row + order < rowCount_;
      SetNumber(row, DerivativeColumn(order), !isDefined ? kNoNumber : std::isfinite(quotient) ? quotient : 0);
    }
  }
}

void ValuesTable::BeginSmoothing(std::span<const std::optional<double>> values, const QString& titleSuffix) {
  for (int row = 0; row < std::ssize(values); ++row) SetNumber(row, Column::Smoothed, values[row]);
  // The suffix of an earlier smoothing goes first, so that suffixes do not pile up.
  RemoveTitleSuffix();
  smoothTitleSuffix_ = titleSuffix;
  Titles.GraphTitle += titleSuffix;
  // The flag must be set before the refill, which takes its source from `FColumn`.
  isSmoothed_ = true;
  FillDerivativeColumns();
}

void ValuesTable::EndSmoothing() {
  RemoveTitleSuffix();
  // The smoothed numbers stay in their column; only the flag and the derivatives go back to F(x).
  // Without a smoothing nothing is refilled.
  if (std::exchange(isSmoothed_, false)) FillDerivativeColumns();
}

void ValuesTable::RemoveTitleSuffix() {
  if (!smoothTitleSuffix_.isEmpty()) Titles.GraphTitle.remove(std::exchange(smoothTitleSuffix_, {}));
}

}  // namespace velquo::evaluator

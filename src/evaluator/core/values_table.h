#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <QPointF>
#include <QString>

#include "platform/core/number_format.h"

namespace velquo::evaluator {

enum class Column { X, F, FirstDerivative, SecondDerivative, ThirdDerivative, Smoothed, G };

inline constexpr int kColumnCount = 7;
inline constexpr int kHighestDerivative = 3;

constexpr Column DerivativeColumn(int order) { return static_cast<Column>(static_cast<int>(Column::F) + order); }

// A point for each row of the table. A row whose X or Y is no number has none, and so breaks a line.
using Curve = std::vector<std::optional<QPointF>>;

struct GraphTexts {
  QString GraphTitle;
  QString GraphTitleG;
  QString GraphXTitle;
  QString GraphYTitle;
};

// The one path by which data reach the plot window. Rows count from 0. It keeps numbers at full precision, and makes a
// cell's text only when asked for it.
class ValuesTable {
 public:
  // The rows that are plotted. The cells below them hold single results, or rows that are being typed.
  int RowCount() const { return rowCount_; }
  // Empties the rows from `count` on.
  void SetRowCount(int count);
  // Empties every cell and ends a smoothing. The titles stay.
  void Clear();

  // Nothing for a cell that is empty, holds a word or lies outside the table.
  std::optional<double> Number(int row, Column column) const;
  // The same, rounded to the digits that the cell shows: the one to use when testing values for equality.
  std::optional<double> ShownNumber(int row, Column column) const;
  QString Text(int row, Column column, NumberFormat format) const;
  bool IsEmpty(int row, Column column) const;
  // The number of rows down to the last one that has something in `column`.
  int FilledRows(Column column) const;
  Curve Points(Column column) const;

  // A value that is not finite empties the cell.
  void SetNumber(int row, Column column, std::optional<double> value);
  // The cell shows exactly this text, and counts as a number if it reads as one.
  void SetText(int row, Column column, const QString& text, NumberFormat format);

  // Forward difference quotients of F(x), so that order k has no value in the last k rows. One that fails is 0. The
  // second and third are formed from the cells of the order before as they read.
  void FillDerivativeColumns();

  // The column that is plotted and analysed as F(x).
  Column FColumn() const { return isSmoothed_ ? Column::Smoothed : Column::F; }
  bool IsSmoothed() const { return isSmoothed_; }
  // Makes `values`, one for each row, stand for F(x), and adds the suffix to the title. Both refill the derivatives.
  void BeginSmoothing(std::span<const std::optional<double>> values, const QString& titleSuffix);
  void EndSmoothing();

  bool HasG = false;
  GraphTexts Titles;

 private:
  using Row = std::array<double, kColumnCount>;  // NaN stands for no number.

  void RemoveTitleSuffix();

  std::vector<Row> rows_;
  std::map<std::pair<int, Column>, QString> texts_;  // Of the few cells that do not just show their number.
  int rowCount_ = 0;
  bool isSmoothed_ = false;
  QString smoothTitleSuffix_;
};

// `value` as its text with that many significant digits reads.
double RoundToDigits(double value, int digits);

}  // namespace velquo::evaluator

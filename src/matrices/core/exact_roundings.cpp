// Small matrices, where whether a lower rank lies within the roundings of the entries can be decided exactly.

#include "matrices/core/exact_roundings.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "matrices/core/big_integer.h"
#include "matrices/core/exact.h"

namespace velquo::matrices {
namespace {

// A magnitude Digits x 10^Exponent, exactly.
struct ExactDecimal {
  BigInteger Digits;
  long Exponent = 0;
};

ExactDecimal Times(ExactDecimal x, const ExactDecimal& y) {
  x.Digits.MultiplyBy(y.Digits);
  x.Exponent += y.Exponent;
  return x;
}

// The same, brought down to the exponent given, which is no higher.
BigInteger AtExponent(ExactDecimal x, long exponent) {
  x.Digits.MultiplyByPowerOfTen(x.Exponent - exponent);
  return x.Digits;
}

int Compare(const ExactDecimal& x, const ExactDecimal& y) {
  const long lowest = std::min(x.Exponent, y.Exponent);
  return Compare(AtExponent(x, lowest), AtExponent(y, lowest));
}

// What each entry may be: its sign and the least and greatest magnitudes within its rounding, or exactly 0.
struct EntryRange {
  bool Zero = true;
  bool Negative = false;
  ExactDecimal Least;
  ExactDecimal Greatest;
};

// The entries of the first `columns` columns, row by row.
std::vector<EntryRange> RangesOf(const Matrix& matrix, int columns) {
  std::vector<EntryRange> ranges;
  for (int row = 0; row < matrix.Rows(); ++row) {
    for (int column = 0; column < columns; ++column) {
      const ShownDecimal shown = ShownDecimalOf(matrix(row, column));
      EntryRange range{.Zero = shown.Digits == 0, .Negative = shown.Negative};
      // In tenths of the last digit: 10 d -+ 5 where that digit is rounded, 10 d where the number is exact.
      const std::uint64_t radius = shown.IsRounded() ? 5 : 0;
      range.Least = {BigInteger(1), shown.Exponent - 1L};
      range.Least.Digits.MultiplyBy(10 * shown.Digits - radius);
      range.Greatest = {BigInteger(1), shown.Exponent - 1L};
      range.Greatest.Digits.MultiplyBy(10 * shown.Digits + radius);
      ranges.push_back(range);
    }
  }
  return ranges;
}

// Whether a matrix of rank 1 lies within the ranges, exactly: rows and columns of exact zeros aside, one of
// u_i v_j with every entry of a rounded row and column non-zero, of the signs of the entries, and of magnitudes
// l_ij <= x_i y_j <= h_ij, which some x and y meet unless a cycle of rows and columns i1 j1 i2 j2 .. ik jk has
// h(i2, j1) h(i3, j2) .. h(i1, jk) < l(i1, j1) l(i2, j2) .. l(ik, jk).
bool RankOneWithin(const std::vector<EntryRange>& ranges, int rows, int columns) {
  const auto at = [&](int row, int column) -> const EntryRange& {
    return ranges[static_cast<size_t>(row) * columns + column];
  };
  std::vector<int> keptRows;
  std::vector<int> keptColumns;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      if (!at(row, column).Zero) {
        keptRows.push_back(row);
        break;
      }
    }
  }
  for (int column = 0; column < columns; ++column) {
    for (int row = 0; row < rows; ++row) {
      if (!at(row, column).Zero) {
        keptColumns.push_back(column);
        break;
      }
    }
  }
  if (keptRows.empty()) return true;
  const int first = keptRows[0];
  const int firstColumn = keptColumns[0];
  for (const int row : keptRows) {
    for (const int column : keptColumns) {
      if (at(row, column).Zero) return false;
      const bool pattern = at(row, column).Negative != at(row, firstColumn).Negative;
      if (pattern != (at(first, column).Negative != at(first, firstColumn).Negative)) return false;
    }
  }
  // Every cycle of distinct rows and columns, of length 2 to the smaller count.
  const int longest = static_cast<int>(std::min(keptRows.size(), keptColumns.size()));
  std::vector<int> cycleRows;
  std::vector<int> cycleColumns;
  std::function<bool(int)> holds = [&](int length) -> bool {
    if (static_cast<int>(cycleRows.size()) == length && static_cast<int>(cycleColumns.size()) == length) {
      ExactDecimal reach{BigInteger(1), 0};
      ExactDecimal least{BigInteger(1), 0};
      for (int step = 0; step < length; ++step) {
        reach = Times(reach, at(cycleRows[(step + 1) % length], cycleColumns[step]).Greatest);
        least = Times(least, at(cycleRows[step], cycleColumns[step]).Least);
      }
      return Compare(reach, least) >= 0;
    }
    if (cycleRows.size() == cycleColumns.size()) {
      for (const int row : keptRows) {
        // The cycle starts at its lowest row, so that each is met once for each place it could start.
        if (std::count(cycleRows.begin(), cycleRows.end(), row) || (!cycleRows.empty() && row < cycleRows[0])) continue;
        cycleRows.push_back(row);
        const bool all = holds(length);
        cycleRows.pop_back();
        if (!all) return false;
      }
      return true;
    }
    for (const int column : keptColumns) {
      if (std::count(cycleColumns.begin(), cycleColumns.end(), column)) continue;
      cycleColumns.push_back(column);
      const bool all = holds(length);
      cycleColumns.pop_back();
      if (!all) return false;
    }
    return true;
  };
  for (int length = 2; length <= longest; ++length) {
    if (!holds(length)) return false;
  }
  return true;
}

// Whether a singular matrix lies within the ranges of a square one of order 2 or 3, exactly: the determinant is
// linear in each entry, so that over the ranges it takes every value between the least and the greatest of its values
// at their corners.
bool SingularWithin(const std::vector<EntryRange>& ranges, int order) {
  std::vector<int> permutation(order);
  for (int index = 0; index < order; ++index) permutation[index] = index;
  std::vector<std::pair<std::vector<int>, bool>> terms;
  do {
    int inversions = 0;
    for (int i = 0; i < order; ++i) {
      for (int j = i + 1; j < order; ++j) inversions += permutation[i] > permutation[j] ? 1 : 0;
    }
    terms.emplace_back(permutation, inversions % 2 != 0);
  } while (std::next_permutation(permutation.begin(), permutation.end()));
  const int entries = order * order;
  bool anyPositive = false;
  bool anyNegative = false;
  for (unsigned corner = 0; corner < (1U << entries); ++corner) {
    // Corners that differ only in the ends of exact entries are the same.
    bool repeated = false;
    for (int entry = 0; entry < entries; ++entry) {
      const EntryRange& range = ranges[entry];
      repeated =
          repeated || (((corner >> entry) & 1) != 0 && (range.Zero || Compare(range.Least, range.Greatest) == 0));
    }
    if (repeated) continue;
    std::vector<ExactDecimal> positive;
    std::vector<ExactDecimal> negative;
    for (const auto& [columns, odd] : terms) {
      ExactDecimal product{BigInteger(1), 0};
      bool negativeProduct = odd;
      bool zero = false;
      for (int row = 0; row < order; ++row) {
        const int entry = row * order + columns[row];
        const EntryRange& range = ranges[entry];
        if (range.Zero) {
          zero = true;
          break;
        }
        product = Times(product, ((corner >> entry) & 1) != 0 ? range.Greatest : range.Least);
        negativeProduct = negativeProduct != range.Negative;
      }
      if (!zero) (negativeProduct ? negative : positive).push_back(product);
    }
    long lowest = 0;
    bool anyTerm = false;
    for (const auto* side : {&positive, &negative}) {
      for (const ExactDecimal& term : *side) {
        lowest = anyTerm ? std::min(lowest, term.Exponent) : term.Exponent;
        anyTerm = true;
      }
    }
    BigInteger sums[2];
    for (int side = 0; side < 2; ++side) {
      for (const ExactDecimal& term : side == 0 ? positive : negative) sums[side].Add(AtExponent(term, lowest));
    }
    const int sign = Compare(sums[0], sums[1]);
    anyPositive = anyPositive || sign >= 0;
    anyNegative = anyNegative || sign <= 0;
    if (anyPositive && anyNegative) return true;
  }
  return false;
}

}  // namespace

std::optional<bool> ExactlyWithin(const Matrix& matrix, int columns, int rank) {
  const int rows = matrix.Rows();
  if (rows > 3 || columns > 4 || std::min(rows, columns) > 3) return std::nullopt;
  if (rank == 1) return RankOneWithin(RangesOf(matrix, columns), rows, columns);
  if (rows == columns && rank == rows - 1) return SingularWithin(RangesOf(matrix, columns), rows);
  return std::nullopt;
}

}  // namespace velquo::matrices

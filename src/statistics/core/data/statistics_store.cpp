/*
 * Changes the two value lists in place and calls OnChanged once the new content is stored, so a
 * listener can read the store at once. Writers that go through Changed drop the import mark first;
 * Import sets it, a swap clears both, and a reorder leaves it alone. Sorting works on row numbers,
 * so that one order can be applied to both lists.
 */
#include "statistics/core/data/statistics_store.h"

#include <algorithm>
#include <numeric>

namespace velquo::statistics {

void StatisticsStore::Assign(Side side, std::vector<double> values) {
  List(side) = std::move(values);
  Changed(side);
}

void StatisticsStore::Import(Side side, std::vector<double> values) {
  List(side) = std::move(values);
  isImported_[static_cast<int>(side)] = true;
  Announce(side);
}

void StatisticsStore::Append(Side side, double value) {
  List(side).push_back(value);
  Changed(side);
}

void StatisticsStore::Replace(Side side, int row, double value) {
  List(side).at(row) = value;
  Changed(side);
}

void StatisticsStore::Remove(Side side, int row) {
  List(side).erase(List(side).begin() + row);
  Changed(side);
}

void StatisticsStore::SwapSides() {
  List(Side::X).swap(List(Side::Y));
  // The calculator's swap shows an empty side as an empty box.
  isImported_ = {};
  for (const Side side : kSides) Announce(side);
}

void StatisticsStore::Sort(Side side, SortOrder order) { Reorder(side, SortedRows(side, order)); }

void StatisticsStore::SortPairs(Side side, SortOrder order) {
  // The order is taken once, before either list moves. With X = 3, 1, 2 and Y = 10, 20, 30, an
  // ascending sort by X gives rows 1, 2, 0, and Y becomes 20, 30, 10.
  const std::vector<int> rows = SortedRows(side, order);
  for (const Side each : kSides) Reorder(each, rows);
}

std::vector<int> StatisticsStore::SortedRows(Side side, SortOrder order) const {
  const auto values = Values(side);
  std::vector<int> rows(values.size());
  std::iota(rows.begin(), rows.end(), 0);
  // Stable, so rows with equal values keep their order.
  std::ranges::stable_sort(rows, [&](int first, int second) {
    return order == SortOrder::Ascending ? values[first] < values[second] : values[first] > values[second];
  });
  return rows;
}

void StatisticsStore::Reorder(Side side, const std::vector<int>& rows) {
  std::vector<double> reordered;
  reordered.reserve(rows.size());
  for (const int row : rows) reordered.push_back(List(side).at(row));
  List(side) = std::move(reordered);
  Announce(side);
}

void StatisticsStore::Announce(Side side) const {
  if (OnChanged) OnChanged(side);
}

void StatisticsStore::Changed(Side side) {
  isImported_[static_cast<int>(side)] = false;
  Announce(side);
}

}  // namespace velquo::statistics

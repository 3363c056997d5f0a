#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

namespace velquo::statistics {

enum class Side { X, Y };
inline constexpr Side kSides[] = {Side::X, Side::Y};

enum class SortOrder { Ascending, Descending };

// Two independent lists of finite numbers; Y also serves as the frequencies of X. Rows count from 0. No sum is kept:
// one that is adjusted at each change never recovers from a large value that came and went.
class StatisticsStore {
 public:
  static constexpr int kCapacity = 6001;

  // Valid until the store changes.
  std::span<const double> Values(Side side) const { return lists_[static_cast<int>(side)]; }
  std::span<const double> StatDataX() const { return Values(Side::X); }
  std::span<const double> StatDataY() const { return Values(Side::Y); }
  int Count(Side side) const { return static_cast<int>(Values(side).size()); }
  int StatCountX() const { return Count(Side::X); }
  int StatCountY() const { return Count(Side::Y); }
  bool IsEmpty() const { return StatCountX() == 0 && StatCountY() == 0; }
  bool CountsMatch() const { return StatCountX() == StatCountY(); }
  bool IsFull(Side side) const { return Count(side) >= kCapacity; }

  // Replaces one list and leaves the other alone. The callers of these two respect the capacity.
  void Assign(Side side, std::vector<double> values);
  void Append(Side side, double value);
  void Replace(Side side, int row, double value);
  void Remove(Side side, int row);
  void Clear(Side side) { Assign(side, {}); }
  // As Assign, for an import: its count is shown even when it found nothing, until another writer changes the list.
  void Import(Side side, std::vector<double> values);
  bool ShowsEmptyCount(Side side) const { return isImported_[static_cast<int>(side)]; }
  void SwapSides();
  void Sort(Side side, SortOrder order);
  // The other list follows, so the counts must match.
  void SortPairs(Side side, SortOrder order);

  // Runs after every change of a list; the calculator's grids follow the store through it.
  std::function<void(Side)> OnChanged;

 private:
  std::vector<double>& List(Side side) { return lists_[static_cast<int>(side)]; }
  std::vector<int> SortedRows(Side side, SortOrder order) const;
  void Reorder(Side side, const std::vector<int>& rows);
  void Announce(Side side) const;
  // Announces a change that drops the mark of an import.
  void Changed(Side side);

  std::array<std::vector<double>, 2> lists_;
  std::array<bool, 2> isImported_{};
};

}  // namespace velquo::statistics

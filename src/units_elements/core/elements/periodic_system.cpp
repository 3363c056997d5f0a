/*
 * Derives an element's place in the table from its atomic number alone, and classifies it through
 * short lists of numbers. Positions come from the last element of each period, while whatever no
 * list names counts as a metal.
 */
#include "units_elements/core/elements/periodic_system.h"

#include <algorithm>

namespace velquo::elements {
namespace {

// Indexed by period. The leading 0 gives period 1 a predecessor to subtract.
constexpr int kLastOfPeriod[] = {0, 2, 10, 18, 36, 54, 86, 118};
constexpr int kFirstPeriodWithLowerRow = 6;
constexpr int kGroupBeforeLowerRow = 3;
constexpr int kLowerRowLength = 14;
constexpr int kUranium = 92;

bool IsAmong(int z, std::initializer_list<int> elements) { return std::ranges::count(elements, z) > 0; }

}  // namespace

TablePosition PositionOf(int z) {
  // The first period whose last element is not below `z`: 11 passes 10, stops at 18 and gives 3.
  const int period = static_cast<int>(std::ranges::lower_bound(kLastOfPeriod, z) - kLastOfPeriod);
  const int fromLeft = z - kLastOfPeriod[period - 1];
  const bool hasLowerRow = period >= kFirstPeriodWithLowerRow;
  const int leftBlockWidth = period == 1 ? 1 : hasLowerRow ? kGroupBeforeLowerRow : 2;
  if (fromLeft <= leftBlockWidth) return {.Period = period, .Group = fromLeft};

  // Lanthanum, 57, is third from the left and keeps group 3. Cerium, 58, gets place 0 in the lower
  // row and 71 gets place 13.
  const int pastLeftBlock = fromLeft - leftBlockWidth - 1;
  if (hasLowerRow && pastLeftBlock < kLowerRowLength) return {.Period = period, .PlaceInLowerRow = pastLeftBlock};
  // Counted back from the period's end, which skips the gap in short periods: 13 gives 18 - (18 -
  // 13) = 13, and 72 gives 18 - (86 - 72) = 4.
  return {.Period = period, .Group = kGroupCount - (kLastOfPeriod[period] - z)};
}

int FirstPeriodOf(int group) {
  constexpr int kPeriods[kGroupCount] = {1, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 2, 2, 2, 2, 1};
  return kPeriods[group - 1];
}

QString OldGroupName(int group) {
  constexpr const char* kNames[kGroupCount] = {"IA",   "IIA", "IIIB", "IVB",  "VB",  "VIB", "VIIB", "VIII", "VIII",
                                               "VIII", "IB",  "IIB",  "IIIA", "IVA", "VA",  "VIA",  "VIIA", "VIIIA"};
  return kNames[group - 1];
}

Family FamilyOf(int z) {
  if (IsAmong(z, {5, 14, 33, 34, 51, 52, 85})) return Family::Semimetal;
  if (IsAmong(z, {1, 6, 7, 8, 9, 15, 16, 17, 35, 53})) return Family::NonMetal;
  if (IsAmong(z, {2, 10, 18, 36, 54, 86})) return Family::NobleGas;
  return Family::Metal;
}

bool IsGas(int z) { return FamilyOf(z) == Family::NobleGas || IsAmong(z, {1, 7, 8, 9, 17}); }

bool IsLiquid(int z) { return IsAmong(z, {31, 35, 55, 80, 87}); }

bool IsArtificial(int z) { return z > kUranium || IsAmong(z, {43, 61}); }

}  // namespace velquo::elements

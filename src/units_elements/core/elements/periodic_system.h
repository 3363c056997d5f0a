#pragma once

#include <optional>

#include <QString>

// Where each element stands in the long form of the table, and what it counts as. `z` is an atomic number.

namespace velquo::elements {

inline constexpr int kHydrogen = 1;
inline constexpr int kElementCount = 111;
inline constexpr int kGroupCount = 18;

struct TablePosition {
  int Period = 0;
  // None for the elements that follow lanthanum and actinium, which stand in two rows below the table.
  std::optional<int> Group;
  int PlaceInLowerRow = 0;  // From 0.
};

TablePosition PositionOf(int z);
// The period in which a group begins.
int FirstPeriodOf(int group);
// "IIIB" for group 3. Groups 8, 9 and 10 are all "VIII".
QString OldGroupName(int group);

enum class Family { Metal, Semimetal, NonMetal, NobleGas };

Family FamilyOf(int z);
bool IsGas(int z);
// At room temperature or just above it.
bool IsLiquid(int z);
bool IsArtificial(int z);

}  // namespace velquo::elements

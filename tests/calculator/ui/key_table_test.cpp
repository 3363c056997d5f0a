/*
 * Checks the table of keys as plain data, without opening a window. One pass holds each key's
 * rectangle against the size of the pad it sits on; a second takes the keys in pairs and looks for
 * overlaps. Places are relative to their pad, so two keys on different pads are not compared.
 */
#include "calculator/ui/key_table.h"

#include <gtest/gtest.h>

#include "calculator/ui/layout.h"

namespace velquo::calculator {
namespace {

bool Overlap(const TwipRect& a, const TwipRect& b) {
  // The strict comparisons let neighbours share an edge: a key at Left 0 with Width 100 and one at
  // Left 100 give 100 < 100, so they do not overlap.
  return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height && b.Top < a.Top + a.Height;
}

bool IsBetween(Key key, Key first, Key last) { return key >= first && key <= last; }

// In hexadecimal entry the six letters stand where the money keys stand otherwise.
bool TakeTurns(Key a, Key b) {
  const auto isLetter = [](Key key) { return IsBetween(key, Key::HexA, Key::HexF); };
  const auto isMoney = [](Key key) { return IsBetween(key, Key::VatAmount, Key::Converter); };
  return (isLetter(a) && isMoney(b)) || (isMoney(a) && isLetter(b));
}

TEST(KeyTable, EveryKeyFitsItsPadAndCoversNoOther) {
  const auto sizeOf = [](Pad pad) {
    switch (pad) {
      case Pad::Main:
        return layout::kMainPad;
      case Pad::TabRow:
        return layout::kTabRow;
      case Pad::StatisticsPanel:
        return layout::kPanel;
      case Pad::Scientific:
        return layout::kScientificPad;
    }
    return TwipRect{};
  };
  const std::span<const KeyRow> rows = KeyTable();
  for (const KeyRow& row : rows) {
    const TwipRect pad = sizeOf(row.Place.On);
    const TwipRect& key = row.Place.Area;
    EXPECT_TRUE(key.Width > 0 && key.Height > 0 && key.Left >= 0 && key.Top >= 0 && key.Left + key.Width <= pad.Width &&
                key.Top + key.Height <= pad.Height)
        << row.Name << " leaves its pad";
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Starting at i + 1 takes each pair once and keeps a key from being compared with itself.
    for (std::size_t j = i + 1; j < rows.size(); ++j) {
      const KeyRow& a = rows[i];
      const KeyRow& b = rows[j];
      if (a.Place.On != b.Place.On || TakeTurns(a.Id, b.Id)) continue;
      EXPECT_FALSE(Overlap(a.Place.Area, b.Place.Area)) << a.Name << " and " << b.Name << " overlap";
    }
  }
}

}  // namespace
}  // namespace velquo::calculator

#pragma once

#include "platform/ui/metrics.h"

// The places of the calculator's blocks, in twips. The normal layout is the left part of the scientific one.
namespace velquo::calculator::layout {

inline constexpr int kNormalWidth = 3060;
inline constexpr int kScientificWidth = 8490;
// The status bar and the bottoms of both pads follow the window's height.
inline constexpr int kHeight = 6450;
inline constexpr int kStatusBarTop = kHeight - 330;
// Between neighbouring keys.
inline constexpr int kGap = 48;

inline constexpr int kLeft = 108;
inline constexpr int kLeftWidth = 2844;
inline constexpr int kPadsBottom = kStatusBarTop - kLeft;
inline constexpr TwipRect kDisplay = {kLeft, 108, kLeftWidth, 1524};
inline constexpr TwipRect kMainPad = {kLeft, 1668, kLeftWidth, kPadsBottom - 1668};

inline constexpr int kRight = 3060;
inline constexpr int kRightWidth = 5316;
inline constexpr TwipRect kTabRow = {kRight, 108, kRightWidth, 288};
inline constexpr TwipRect kPanel = {kRight, 432, kRightWidth, 1500};
inline constexpr TwipRect kScientificPad = {kRight, 2004, kRightWidth, kPadsBottom - 2004};

// While the memories list is open, the window grows by a column on the right of either layout to hold it.
inline constexpr int kMemoriesColumnWidth = kLeftWidth + kLeft;
inline constexpr TwipRect MemoriesList(int layoutWidth) {
  return {layoutWidth, kDisplay.Top, kLeftWidth, kPadsBottom - kDisplay.Top};
}

// Each indicator stands right above the key that sets it: the edges of their columns, from the display's left.
inline constexpr int kIndicatorEdges[] = {0, 456, 828, 1296, 1764, 2208, kLeftWidth + kGap};

}  // namespace velquo::calculator::layout

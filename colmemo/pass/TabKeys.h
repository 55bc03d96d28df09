#pragma once
#include "Colors.h"
#include "scan/KeyDescrList.h"
#include "scan/KeyRange.h"

// Priorities the memo keeps for its own keys.
namespace zorder {
constexpr std::uint8_t HotSpotText = 252;
constexpr std::uint8_t HotSpotMarker = 253;
constexpr std::uint8_t Selection = 254;
constexpr std::uint8_t Tab = 255;
}  // namespace zorder

// One key per tab from FromPos up to the zero that ends the scanned text, in
// the memo's background colour, so the edit control keeps drawing its tabs.
// Returns the next free slot.
int FindTabs(int Index, const char* TextStart, const char* FromPos, TColor Background,
             TKeyDescrList& KeyList, TKeyRange& Range);

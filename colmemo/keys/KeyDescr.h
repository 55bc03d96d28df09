#pragma once
#include <climits>
#include <cstdint>

#include "Colors.h"

// One found span of the text, in character indexes of the memo's whole text.
struct TKeyDescr {
    // BegPos of a record that holds no span.
    static constexpr int NoSpan = INT_MAX;

    int BegPos = NoSpan;
    int EndPos = 0;  // last character, inclusive
    TColor Color = 0;
    std::uint8_t ZOrder = 0;
    bool IsKeyword = false;
};

// Priorities the memo keeps for its own keys.
namespace zorder {
constexpr std::uint8_t HotSpotText = 252;
constexpr std::uint8_t HotSpotMarker = 253;
constexpr std::uint8_t Selection = 254;
constexpr std::uint8_t Tab = 255;
}  // namespace zorder

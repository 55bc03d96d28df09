#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "HotSpot.h"

// What the mouse is over, judged on its line alone: Line is the line's text and
// Column the index in it of the character under the mouse.

// True when the nearest marker to the right of the mouse is a closing one.
bool isOverHotSpot(const THotSpot& HotSpot, std::string_view Line, int Column);
// The text a click reports: from the last opening marker left of the mouse (or
// the line's start) up to the closing marker; nothing when not over a hot spot.
std::optional<std::string> hotSpotClickText(const THotSpot& HotSpot, std::string_view Line, int Column);

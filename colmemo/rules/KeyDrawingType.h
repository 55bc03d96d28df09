#pragma once
#include <cstdint>

// How a colour rule finds its spans; the ordinals are those stored in form files.
enum TKeyDrawingType : std::uint8_t {
    dtKeyShow = 0,       // every occurrence of every keyword
    dtEventDraw = 1,     // spans reported by the memo's OnDraw handler
    dtBeginEnd = 2,      // begin key through the matching end key
    dtBeginLineEnd = 3,  // begin key to the end of its line
};

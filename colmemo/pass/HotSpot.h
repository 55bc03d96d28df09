#pragma once
#include "Colors.h"

// Hot-spot settings of a memo: text between BeginChar and EndChar is coloured,
// followed by the hand cursor and reported when clicked. A new value shows at
// the next colour pass.
class THotSpot {
public:
    char BeginChar = 30;  // 0 turns the search off
    char EndChar = 31;    // may equal BeginChar
    TColor Color = colors::clBlue;
    TColor MarkerColor = colors::clWindow;  // glyph and background of a marker
    bool Active = false;
    bool Underlined = true;

    void Assign(const THotSpot& Source) { *this = Source; }
    bool operator==(const THotSpot&) const = default;
};

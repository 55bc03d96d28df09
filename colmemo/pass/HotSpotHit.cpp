/*
 * Judges hovers and clicks on one line. restOfLine cuts the line at the mouse. isOverHotSpot looks
 * for a closing marker ahead with no opening marker before it. hotSpotClickText joins the text
 * after the last opening marker to the text up to that closing marker.
 */
#include "HotSpotHit.h"

#include <algorithm>

namespace {

// The character under the mouse and everything right of it.
std::string_view restOfLine(std::string_view line, int column) {
    // A negative column clamps to 0, and a column past the end gives an empty rest.
    return line.substr(std::min<size_t>(std::max(column, 0), line.size()));
}

}  // namespace

bool isOverHotSpot(const THotSpot& HotSpot, std::string_view Line, int Column) {
    const std::string_view rest = restOfLine(Line, Column);
    const size_t e = rest.find(HotSpot.EndChar);
    if (e == std::string_view::npos) return false;
    const size_t b = rest.find(HotSpot.BeginChar);
    // When both markers are the same character, any marker ahead counts as a closing one.
    return b == std::string_view::npos || b > e || HotSpot.BeginChar == HotSpot.EndChar;
}

std::optional<std::string> hotSpotClickText(const THotSpot& HotSpot, std::string_view Line, int Column) {
    if (!isOverHotSpot(HotSpot, Line, Column)) return std::nullopt;
    const std::string_view rest = restOfLine(Line, Column);
    const std::string_view right = rest.substr(0, rest.find(HotSpot.EndChar));
    // With '<' and '>' as markers, Line "a<link>b" and Column 3 give rest "ink>b", right "ink" and
    // left "a<l", which is trimmed to "l", so the result is "link".
    std::string_view left = Line.substr(0, Line.size() - rest.size());
    if (const size_t b = left.rfind(HotSpot.BeginChar); b != std::string_view::npos) left.remove_prefix(b + 1);
    return std::string(left) + std::string(right);
}

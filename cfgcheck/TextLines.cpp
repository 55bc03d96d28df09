/*
 * Records where each line starts, then answers line and column by binary search over those starts.
 */
#include "TextLines.h"

#include <algorithm>

TextLines::TextLines(std::string_view text) {
    starts_.push_back(0);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // CR LF is one break: stepping onto the LF makes the next line start after both bytes.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        if (text[i] == '\r' || text[i] == '\n') starts_.push_back(i + 1);
    }
}

TextLines::Position TextLines::positionOf(std::size_t offset) const {
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
    return {static_cast<int>(after - starts_.begin()), static_cast<int>(offset - *(after - 1)) + 1};
}

#include "TextLines.h"

#include <algorithm>

TextLines::TextLines(std::string_view text) {
    starts_.push_back(0);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        if (text[i] == '\r' || text[i] == '\n') starts_.push_back(i + 1);
    }
}

int TextLines::lineOf(std::size_t offset) const {
    return static_cast<int>(std::upper_bound(starts_.begin(), starts_.end(), offset) - starts_.begin());
}

int TextLines::columnOf(std::size_t offset) const { return static_cast<int>(offset - starts_[lineOf(offset) - 1]) + 1; }

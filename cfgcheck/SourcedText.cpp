#include "SourcedText.h"

#include <algorithm>

SourcedText SourcedText::joined(const std::vector<ConfigArg>& args, std::size_t first, const SourcedText* within) {
    SourcedText joined;
    for (std::size_t i = first; i < args.size(); ++i) {
        if (i != first) joined.text_ += ' ';
        // An argument never spans two pieces of the text it was read from: those
        // are arguments themselves, joined by a blank, and hold no quotes.
        joined.pieces_.push_back({joined.text_.size(), within ? within->origin(args[i].offset) : args[i].offset});
        joined.text_ += args[i].text;
    }
    return joined;
}

std::size_t SourcedText::origin(std::size_t offset) const {
    const auto after = std::upper_bound(pieces_.begin(), pieces_.end(), offset,
                                        [](std::size_t at, const Piece& piece) { return at < piece.start; });
    if (after == pieces_.begin()) return offset;
    const Piece& piece = *(after - 1);
    return piece.origin + (offset - piece.start);
}

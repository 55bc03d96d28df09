#include <cstring>

#include "ColorRule.h"

namespace {

constexpr int kNotSearched = -2;
constexpr int kNotFound = -1;

// The used part of a pair table: up to the first entry without a begin key.
std::span<TKeyPair> usedPairs(std::span<TKeyPair> table) {
    std::size_t n = 0;
    while (n < table.size() && table[n].BegKey[0] != '\0') ++n;
    for (std::size_t i = 0; i < n; ++i) table[i].FoundAt = kNotSearched;
    return table.first(n);
}

// The entry whose begin key occurs first at or after p (the lower index on a
// tie), or -1. FoundAt keeps each entry's first occurrence at or after the
// last p, which stays valid while it is not behind the new p.
int findBegin(std::span<TKeyPair> pairs, std::string_view text, std::size_t p) {
    int best = -1;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        TKeyPair& pair = pairs[i];
        if (pair.FoundAt == kNotFound) continue;
        if (pair.FoundAt < 0 || static_cast<std::size_t>(pair.FoundAt) < p) {
            const auto at = text.find(pair.beg(), p);
            pair.FoundAt = at == std::string_view::npos ? kNotFound : static_cast<int>(at);
            if (pair.FoundAt == kNotFound) continue;
        }
        if (best < 0 || pair.FoundAt < pairs[best].FoundAt) best = static_cast<int>(i);
    }
    return best;
}

bool beyondLimit(int fromOffset, std::size_t p, int limit) {
    return static_cast<long long>(fromOffset) + static_cast<long long>(p) > limit;
}

// The text from the scan start and the used pairs, walked begin key by begin key.
struct PairWalk {
    std::string_view text;
    int fromOffset;
    int limit;
    std::span<TKeyPair> pairs;

    // spanFrom(pair, begin) records the key found at begin and returns where
    // the search goes on, or npos to stop the scan there.
    template <typename SpanFrom>
    void eachBegin(SpanFrom spanFrom) const {
        for (std::size_t p = 0;;) {
            const int best = findBegin(pairs, text, p);
            if (best < 0) return;
            const TKeyPair& pair = pairs[best];
            p = spanFrom(pair, static_cast<std::size_t>(pair.FoundAt));
            if (p == std::string_view::npos || beyondLimit(fromOffset, p, limit)) return;
        }
    }
};

PairWalk pairWalk(std::span<TKeyPair> table, const char* TextStart, const char* FromPos, int Limit) {
    return {{FromPos, std::strlen(FromPos)}, static_cast<int>(FromPos - TextStart), Limit, usedPairs(table)};
}

}  // namespace

int TColorRule::scanBeginEnd(int Index, const char* TextStart, const char* FromPos, int Limit, TKeyDescrList& KeyList) {
    const PairWalk walk = pairWalk({FPairs.get(), static_cast<std::size_t>(FPairCount)}, TextStart, FromPos, Limit);
    walk.eachBegin([&](const TKeyPair& pair, std::size_t begin) {
        // The end key may overlap the begin key; an empty one never closes.
        const std::size_t end = pair.end().empty() ? std::string_view::npos : walk.text.find(pair.end(), begin + 1);
        if (end == std::string_view::npos) {
            dropKey(KeyList, Index, ZOrder);
            return std::string_view::npos;
        }
        Index = putKey(KeyList, Index,
                       {walk.fromOffset + static_cast<int>(begin),
                        walk.fromOffset + static_cast<int>(end + pair.end().size()) - 1, pair.Color, ZOrder, false},
                       keyRange());
        return end + 1;
    });
    return Index;
}

int TColorRule::scanBeginLineEnd(int Index, const char* TextStart, const char* FromPos, int Limit,
                                 TKeyDescrList& KeyList) {
    const PairWalk walk = pairWalk({FPairs.get(), static_cast<std::size_t>(FPairCount)}, TextStart, FromPos, Limit);
    walk.eachBegin([&](const TKeyPair& pair, std::size_t begin) {
        std::size_t lineEnd = walk.text.find("\r\n", begin);
        if (lineEnd == std::string_view::npos) lineEnd = walk.text.size();
        // A key that itself starts with the line break spans nothing.
        if (lineEnd > begin)
            Index = putKey(KeyList, Index,
                           {walk.fromOffset + static_cast<int>(begin), walk.fromOffset + static_cast<int>(lineEnd) - 1,
                            pair.Color, ZOrder, false},
                           keyRange());
        // The next line's search starts on its LF: one span per line at most.
        return lineEnd + 1;
    });
    return Index;
}

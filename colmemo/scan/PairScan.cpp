#include <cstring>

#include "rules/ColorRule.h"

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
            const auto at = text.find(pair.Beg(), p);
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

}  // namespace

int TColorRule::ScanBeginEnd(int Index, const char* TextStart, const char* FromPos, int Limit,
                             TKeyDescrList& KeyList) {
    const std::string_view text(FromPos, std::strlen(FromPos));
    const int fromOffset = static_cast<int>(FromPos - TextStart);
    const auto pairs = usedPairs({FPairs.get(), static_cast<std::size_t>(FPairCount)});
    for (std::size_t p = 0;;) {
        const int best = findBegin(pairs, text, p);
        if (best < 0) return Index;
        const TKeyPair& pair = pairs[best];
        const std::size_t begin = pair.FoundAt;
        // The end key may overlap the begin key; an empty one never closes.
        const std::size_t end = pair.End().empty() ? std::string_view::npos : text.find(pair.End(), begin + 1);
        if (end == std::string_view::npos) {
            DropKey(KeyList, Index, ZOrder);
            return Index;
        }
        Index = PutKey(KeyList, Index,
                       {fromOffset + static_cast<int>(begin),
                        fromOffset + static_cast<int>(end + pair.End().size()) - 1, pair.Color, ZOrder, false},
                       Range());
        p = end + 1;
        if (beyondLimit(fromOffset, p, Limit)) return Index;
    }
}

int TColorRule::ScanBeginLineEnd(int Index, const char* TextStart, const char* FromPos, int Limit,
                                 TKeyDescrList& KeyList) {
    const std::string_view text(FromPos, std::strlen(FromPos));
    const int fromOffset = static_cast<int>(FromPos - TextStart);
    const auto pairs = usedPairs({FPairs.get(), static_cast<std::size_t>(FPairCount)});
    for (std::size_t p = 0;;) {
        const int best = findBegin(pairs, text, p);
        if (best < 0) return Index;
        const TKeyPair& pair = pairs[best];
        const std::size_t begin = pair.FoundAt;
        std::size_t lineEnd = text.find("\r\n", begin);
        if (lineEnd == std::string_view::npos) lineEnd = text.size();
        // A key that itself starts with the line break spans nothing.
        if (lineEnd > begin)
            Index = PutKey(KeyList, Index,
                           {fromOffset + static_cast<int>(begin), fromOffset + static_cast<int>(lineEnd) - 1,
                            pair.Color, ZOrder, false},
                           Range());
        // The next line's search starts on its LF: one span per line at most.
        p = lineEnd + 1;
        if (beyondLimit(fromOffset, p, Limit)) return Index;
    }
}

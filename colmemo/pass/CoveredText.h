#pragma once
// The characters of one paint that are not drawn in the font colour: the
// colour runs drew them, or the edit control drew them as the selection.
// Index ranges, from inclusive, end exclusive; the storage only grows.
#include <algorithm>
#include <utility>
#include <vector>

class TCoveredText {
public:
    void Clear() {
        FRanges.clear();
        FJoined = true;
    }
    void Add(int From, int End);

    // Draw(from, end) for every stretch of [From, End) that no range covers.
    template <class DrawFn>
    void ForEachGap(int From, int End, DrawFn&& Draw) {
        Join();
        auto it = std::lower_bound(FRanges.begin(), FRanges.end(), From,
                                   [](const Range& r, int at) { return r.second <= at; });
        for (int at = From; at < End; ++it) {
            const int next = it == FRanges.end() ? End : std::min(it->first, End);
            if (next > at) Draw(at, next);
            if (it == FRanges.end()) return;
            at = std::max(at, it->second);
        }
    }

private:
    using Range = std::pair<int, int>;
    // Sorted and merged, so both starts and ends ascend.
    void Join();

    std::vector<Range> FRanges;
    bool FJoined = true;
};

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
        ranges_.clear();
        joined_ = true;
    }
    void add(int From, int End);

    // draw(from, end) for every stretch of [From, End) that no range covers.
    template <class DrawFn>
    void forEachGap(int From, int End, DrawFn&& draw) {
        join();
        auto it = std::lower_bound(ranges_.begin(), ranges_.end(), From,
                                   [](const Range& r, int at) { return r.second <= at; });
        for (int at = From; at < End; ++it) {
            const int next = it == ranges_.end() ? End : std::min(it->first, End);
            if (next > at) draw(at, next);
            if (it == ranges_.end()) return;
            at = std::max(at, it->second);
        }
    }

private:
    using Range = std::pair<int, int>;
    // Sorted and merged, so both starts and ends ascend.
    void join();

    std::vector<Range> ranges_;
    bool joined_ = true;
};

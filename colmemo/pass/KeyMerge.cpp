#include "KeyMerge.h"

#include <algorithm>

namespace {

bool usable(const TKeyDescr& k, int keyMin, int span) {
    return k.BegPos != TKeyDescr::NoSpan && k.EndPos != TKeyDescr::NoSpan && k.EndPos >= k.BegPos &&
           k.BegPos >= keyMin && k.EndPos - keyMin < span;
}

// Written and unwritten cells never share a run: a black, priority-0 key is
// still drawn, and text no key touched is never painted over.
bool sameRun(const TKeyMerge::TCell& a, const TKeyMerge::TCell& b) {
    return a.Color == b.Color && a.ZOrder == b.ZOrder && a.IsKeyword == b.IsKeyword && a.Written == b.Written;
}

}  // namespace

int TKeyMerge::merge(TKeyDescrList& keys, const TKeyRange& range) {
    if (range.FKeyMin < 0 || range.FKeyMax < range.FKeyMin) {
        // No run: whatever keys are left must not be taken for runs.
        if (keys.Count() > 0) keys[0].BegPos = TKeyDescr::NoSpan;
        return 0;
    }
    const int span = range.FKeyMax - range.FKeyMin + 1;
    if (cellCount() < span + 1) FCells.resize(span + 1);
    std::fill(FCells.begin(), FCells.end(), TCell{});
    writeCells(keys, range.FKeyMin, span);
    return storeRuns(keys, range.FKeyMin, span);
}

void TKeyMerge::writeCells(const TKeyDescrList& keys, int keyMin, int span) {
    for (int i = 0; i < keys.Count(); ++i) {
        const TKeyDescr& k = keys[i];
        // Keys outside the range are not the producers' (they note every
        // key they write); skipping them keeps the cells in bounds.
        if (!usable(k, keyMin, span)) continue;
        const TCell written{k.Color, k.ZOrder, std::uint8_t(k.IsKeyword), 1};
        for (int c = k.BegPos - keyMin; c <= k.EndPos - keyMin; ++c)
            if (FCells[c].ZOrder <= k.ZOrder) FCells[c] = written;
    }
}

int TKeyMerge::storeRuns(TKeyDescrList& keys, int keyMin, int span) const {
    int out = 0, first = 0;
    for (int c = 1; c <= span; ++c) {  // cell span is the closing cell
        if (c < span && sameRun(FCells[c], FCells[first])) continue;
        const TCell& run = FCells[first];
        if (run.Written) {
            TKeyDescr& slot = keys.slot(out++);
            slot = {keyMin + first, keyMin + c - 1, run.Color, run.ZOrder, run.IsKeyword != 0};
        }
        first = c;
    }
    if (out < keys.Count()) keys[out].BegPos = TKeyDescr::NoSpan;
    return out;
}

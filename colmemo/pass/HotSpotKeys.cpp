#include "HotSpotKeys.h"

#include <cstring>

#include "TabKeys.h"

int FindHotSpots(const THotSpot& HotSpot, int Index, const char* TextStart, const char* FromPos, int Limit,
                 TKeyDescrList& KeyList, TKeyRange& Range) {
    if (!HotSpot.Active || HotSpot.BeginChar == 0) return Index;
    const TKeyDescr marker{0, 0, HotSpot.MarkerColor, zorder::HotSpotMarker, false};
    for (const char* p = FromPos; p - TextStart <= Limit;) {
        p = std::strchr(p, HotSpot.BeginChar);
        if (!p) break;
        const int open = static_cast<int>(p - TextStart);
        // The end character 0 would find the terminator: there is no closing marker then.
        const char* q = HotSpot.EndChar ? std::strchr(p + 1, HotSpot.EndChar) : nullptr;
        if (!q) {
            dropKey(KeyList, Index, zorder::HotSpotMarker);
            break;
        }
        const int close = static_cast<int>(q - TextStart);
        Index = putKey(KeyList, Index, {open, open, marker.Color, marker.ZOrder, false}, &Range);
        // Adjacent markers give a text key that ends before it begins; the merge skips it.
        Index = putKey(KeyList, Index, {open + 1, close - 1, HotSpot.Color, zorder::HotSpotText, false}, &Range);
        Index = putKey(KeyList, Index, {close, close, marker.Color, marker.ZOrder, false}, &Range);
        p = q + 1;
    }
    return Index;
}

/*
 * Runs an event-draw rule. The memo's OnDraw handler fills the memo's draw array with spans
 * relative to FromPos, and each span that lies inside the scanned text becomes a key in KeyList.
 */
#include <algorithm>

#include "ColorRule.h"
#include "ScanOwner.h"

int TColorRule::scanEvent(int Index, const char* TextStart, const char* FromPos, int Limit, TKeyDescrList& KeyList) {
    if (!FMemo) return Index;
    const std::span<TKeyDescr> drawArray = FMemo->drawArray();
    if (drawArray.empty()) return Index;
    // The array is cleared before the handler runs, so entries it leaves untouched hold no spans
    // from an earlier pass.
    std::fill(drawArray.begin(), drawArray.end(), TKeyDescr{0, 0, 0, 0, false});
    const TDrawEvent& onDraw = FMemo->OnDraw();
    if (!onDraw) return Index;

    int itemsCount = 0;
    onDraw(*this, FromPos, drawArray, itemsCount);

    const long long fromOffset = FromPos - TextStart;
    // A negative count reads nothing, and a count past the array is capped at its size.
    const int looked = std::clamp(itemsCount, 0, static_cast<int>(drawArray.size()));
    for (int i = 0; i < looked; ++i) {
        const TKeyDescr& e = drawArray[i];
        // Only spans inside the scanned text are taken.
        if (e.BegPos < 0 || e.EndPos < e.BegPos || e.EndPos + fromOffset >= Limit) continue;
        Index = putKey(KeyList, Index,
                       {static_cast<int>(e.BegPos + fromOffset), static_cast<int>(e.EndPos + fromOffset), e.Color,
                        e.ZOrder != 0 ? e.ZOrder : ZOrder, false},
                       keyRange());
    }
    return Index;
}

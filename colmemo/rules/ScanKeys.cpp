/*
 * Dispatches a rule's scan by its drawing type; each scanner appends spans from Index and returns
 * the next free index.
 */
#include "ColorRule.h"
#include "ScanOwner.h"

// Null while the rule has no owning memo; the scanners pass that null to putKey.
TKeyRange* TColorRule::keyRange() const { return FMemo ? &FMemo->keyRange() : nullptr; }

int TColorRule::ScanKeys(int Index, const char* TextStart, const char* FromPos, int Limit, TKeyDescrList& KeyList) {
    switch (KeyDrawingType) {
    case dtKeyShow: return scanKeywords(Index, TextStart, FromPos, KeyList);
    case dtBeginEnd: return scanBeginEnd(Index, TextStart, FromPos, Limit, KeyList);
    case dtBeginLineEnd: return scanBeginLineEnd(Index, TextStart, FromPos, Limit, KeyList);
    case dtEventDraw: return scanEvent(Index, TextStart, FromPos, Limit, KeyList);
    }
    // A type outside the switch adds no spans.
    return Index;
}

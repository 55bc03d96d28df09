#include "ColorRule.h"
#include "ScanOwner.h"

TKeyRange* TColorRule::Range() const { return FMemo ? &FMemo->KeyRange() : nullptr; }

int TColorRule::ScanKeys(int Index, const char* TextStart, const char* FromPos, int Limit,
                         TKeyDescrList& KeyList) {
    switch (KeyDrawingType) {
        case dtKeyShow: return ScanKeywords(Index, TextStart, FromPos, KeyList);
        case dtBeginEnd: return ScanBeginEnd(Index, TextStart, FromPos, Limit, KeyList);
        case dtBeginLineEnd: return ScanBeginLineEnd(Index, TextStart, FromPos, Limit, KeyList);
        case dtEventDraw: return ScanEvent(Index, TextStart, FromPos, Limit, KeyList);
    }
    return Index;
}

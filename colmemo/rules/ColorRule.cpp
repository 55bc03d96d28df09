#include "ColorRule.h"

#include <cstring>

#include "PairLists.h"
#include "scan/ScanOwner.h"

TColorRule::TColorRule(TScanOwner* memo) : FMemo(memo) {}

TColorRule::~TColorRule() = default;

void TColorRule::SetKeywords(const TStrings& Value) {
    FCompiled.Compile(Value, KeyCase, DefKeyColor);
    if (&Value != &FKeywords) FKeywords = Value;
}

void TColorRule::SetKeyBegEndLst(const TStrings& Value) {
    ClearPairTable();
    CompileBegEndList(Value, DefKeyColor, {FPairs.get(), static_cast<std::size_t>(FPairCount)});
    if (&Value != &FKeyBegEndLst) FKeyBegEndLst = Value;
}

void TColorRule::SetKeyLineEndLst(const TStrings& Value) {
    ClearPairTable();
    CompileLineEndList(Value, DefKeyColor, {FPairs.get(), static_cast<std::size_t>(FPairCount)});
    if (&Value != &FKeyLineEndLst) FKeyLineEndLst = Value;
}

void TColorRule::ClearPairTable() {
    if (FPairCount == 0) SetPairCount(PairTableSize);
    if (FPairCount > 0) std::memset(FPairs.get(), 0, sizeof(TKeyPair) * FPairCount);
}

void TColorRule::SetPairCount(int N) {
    if (N == FPairCount) return;
    FPairs.reset(N > 0 ? new TKeyPair[N] : nullptr);
    FPairCount = N > 0 ? N : 0;
}

void TColorRule::Assign(const TColorRule& Source) {
    KeyDrawingType = Source.KeyDrawingType;
    ZOrder = Source.ZOrder;
    KeyMaxHeight = Source.KeyMaxHeight;
    KeyCase = Source.KeyCase;
    Enabled = Source.Enabled;
    PartWord = Source.PartWord;
    DefKeyColor = Source.DefKeyColor;
    KeyBrushColor = Source.KeyBrushColor;
    SetKeywords(Source.FKeywords);
    SetKeyLineEndLst(Source.FKeyLineEndLst);
    SetKeyBegEndLst(Source.FKeyBegEndLst);
}

bool TColorRule::CompileLists() {
    bool hasLines = !FKeyBegEndLst.empty();
    SetKeyBegEndLst(FKeyBegEndLst);
    if (KeyDrawingType == dtKeyShow) {
        SetKeywords(FKeywords);
        hasLines = hasLines || !FKeywords.empty();
    }
    if (KeyDrawingType == dtBeginLineEnd) {
        SetKeyLineEndLst(FKeyLineEndLst);
        hasLines = hasLines || !FKeyLineEndLst.empty();
    }
    return hasLines;
}

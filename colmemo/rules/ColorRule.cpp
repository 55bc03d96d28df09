#include "ColorRule.h"

#include <cstring>

#include "PairLists.h"
#include "ScanOwner.h"

TColorRule::TColorRule(TScanOwner* memo) : FMemo(memo) {}

TColorRule::~TColorRule() = default;

void TColorRule::SetKeywords(const TStrings& Value) {
    FCompileKept = false;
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
    FCompileKept = false;
    if (FPairCount == 0) SetPairCount(PairTableSize);
    if (FPairCount > 0) std::memset(FPairs.get(), 0, sizeof(TKeyPair) * FPairCount);
}

void TColorRule::SetPairCount(int N) {
    if (N == FPairCount) return;
    FCompileKept = false;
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

bool TColorRule::SameInputsAsLastCompile() const {
    const TCompileInputs& last = FCompiledFrom;
    return FCompileKept && last.DrawingType == KeyDrawingType && last.KeyCase == KeyCase &&
           last.DefKeyColor == DefKeyColor && last.KeyBegEndLst == FKeyBegEndLst &&
           last.KeyLineEndLst == FKeyLineEndLst && last.Keywords == FKeywords;
}

bool TColorRule::CompileLists() {
    const bool hasLines = !FKeyBegEndLst.empty() || (KeyDrawingType == dtKeyShow && !FKeywords.empty()) ||
                          (KeyDrawingType == dtBeginLineEnd && !FKeyLineEndLst.empty());
    // The painter compiles on every second pass: a 1000-keyword list is not
    // compiled again unless something it depends on changed.
    if (SameInputsAsLastCompile()) return hasLines;
    SetKeyBegEndLst(FKeyBegEndLst);
    if (KeyDrawingType == dtKeyShow) SetKeywords(FKeywords);
    if (KeyDrawingType == dtBeginLineEnd) SetKeyLineEndLst(FKeyLineEndLst);
    FCompiledFrom = {KeyDrawingType, KeyCase, DefKeyColor, FKeywords, FKeyBegEndLst, FKeyLineEndLst};
    FCompileKept = true;
    return hasLines;
}

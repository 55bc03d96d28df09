/*
 * Keeps a rule's lists and their compiled forms in step. Every writer recompiles and draws a fresh
 * stamp. CompileLists skips the work while its recorded inputs still match. scanState bundles the
 * scan settings with that stamp, so a caller can tell whether a scan would find the same keys.
 */
#include "ColorRule.h"

#include <atomic>
#include <cstring>

#include "PairLists.h"
#include "ScanOwner.h"

TColorRule::TColorRule(TScanOwner* memo) : FMemo(memo) {}

TColorRule::~TColorRule() = default;

TRuleScanState TColorRule::scanState() const { return {Enabled, ZOrder, KeyDrawingType, KeyCase, PartWord, compiled_}; }

// Drawn from one counter for all rules, so no two compilations share a stamp,
// not even those of a rule that took a freed rule's place.
void TColorRule::compiledAnew() {
    // The atomic counter keeps stamps distinct even when compilations run on several threads.
    static std::atomic<std::uint64_t> stamps{0};
    // Any compile outside CompileLists clears the kept flag, so the next CompileLists compiles
    // again even with unchanged inputs.
    compileKept_ = false;
    compiled_ = ++stamps;
}

void TColorRule::SetKeywords(const TStrings& Value) {
    compiledAnew();
    FCompiled.compile(Value, KeyCase, DefKeyColor);
    // CompileLists passes the owned list itself; the address check skips copying a list onto
    // itself.
    if (&Value != &keywords_) keywords_ = Value;
}

void TColorRule::SetKeyBegEndLst(const TStrings& Value) {
    clearPairTable();
    compileBegEndList(Value, DefKeyColor, {FPairs.get(), static_cast<std::size_t>(FPairCount)});
    if (&Value != &keyBegEndLst_) keyBegEndLst_ = Value;
}

void TColorRule::SetKeyLineEndLst(const TStrings& Value) {
    clearPairTable();
    compileLineEndList(Value, DefKeyColor, {FPairs.get(), static_cast<std::size_t>(FPairCount)});
    if (&Value != &keyLineEndLst_) keyLineEndLst_ = Value;
}

void TColorRule::clearPairTable() {
    compiledAnew();
    // A zero-sized table gets PairTableSize entries on first use; zeroing every entry leaves each
    // unused BegKey empty, which ends the table.
    if (FPairCount == 0) SetPairCount(PairTableSize);
    if (FPairCount > 0) std::memset(FPairs.get(), 0, sizeof(TKeyPair) * FPairCount);
}

void TColorRule::SetPairCount(int N) {
    if (N == FPairCount) return;
    compiledAnew();
    // An N of 0 or less frees the table and leaves the count at 0.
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
    // Assign compiles through the writers, so compileKept_ stays false and the next CompileLists
    // compiles again.
    SetKeywords(Source.keywords_);
    SetKeyLineEndLst(Source.keyLineEndLst_);
    SetKeyBegEndLst(Source.keyBegEndLst_);
}

bool TColorRule::sameInputsAsLastCompile() const {
    const TCompileInputs& last = compiledFrom_;
    return compileKept_ && last.DrawingType == KeyDrawingType && last.KeyCase == KeyCase &&
           last.DefKeyColor == DefKeyColor && last.KeyBegEndLst == keyBegEndLst_ &&
           last.KeyLineEndLst == keyLineEndLst_ && last.Keywords == keywords_;
}

bool TColorRule::CompileLists() {
    const bool hasLines = !keyBegEndLst_.empty() || (KeyDrawingType == dtKeyShow && !keywords_.empty()) ||
                          (KeyDrawingType == dtBeginLineEnd && !keyLineEndLst_.empty());
    // The painter compiles on every second pass: a 1000-keyword list is not
    // compiled again unless something it depends on changed.
    if (sameInputsAsLastCompile()) return hasLines;
    // Begin/end pairs are compiled for every drawing type; keywords and line-end keys are compiled
    // only for the type that uses them.
    SetKeyBegEndLst(keyBegEndLst_);
    if (KeyDrawingType == dtKeyShow) SetKeywords(keywords_);
    if (KeyDrawingType == dtBeginLineEnd) SetKeyLineEndLst(keyLineEndLst_);
    // These are recorded after the writers because each writer clears compileKept_ through
    // compiledAnew.
    compiledFrom_ = {KeyDrawingType, KeyCase, DefKeyColor, keywords_, keyBegEndLst_, keyLineEndLst_};
    compileKept_ = true;
    return hasLines;
}

#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "Colors.h"
#include "CompileInputs.h"
#include "CompiledKeywords.h"
#include "KeyDrawingType.h"
#include "KeyPair.h"
#include "KeywordMatcher.h"
#include "Strings.h"
#include "keys/KeyDescrList.h"

class TScanOwner;

// Everything but the text that a scan by one rule depends on: while it stays
// the same, the rule finds the same keys in the same text.
struct TRuleScanState {
    bool Enabled;
    std::uint8_t ZOrder;
    TKeyDrawingType KeyDrawingType;
    bool KeyCase;
    bool PartWord;
    std::uint64_t Compiled;  // which compilation of the lists

    bool operator==(const TRuleScanState&) const = default;
};

// One highlighting rule of a memo: which pieces of the text to colour and how.
class TColorRule {
public:
    // memo: the control owning the rule set, or nullptr outside one.
    explicit TColorRule(TScanOwner* memo = nullptr);
    ~TColorRule();
    TColorRule(const TColorRule&) = delete;
    TColorRule& operator=(const TColorRule&) = delete;

    // Plain properties (form-file order).
    std::uint8_t ZOrder = 0;
    std::string IntChar;  // stored only; nothing reads it
    int KeyMaxHeight = 1;
    TKeyDrawingType KeyDrawingType = dtBeginEnd;
    bool KeyCase = false;  // takes effect at the next compilation
    bool Enabled = true;
    bool PartWord = false;
    TColor DefKeyColor = colors::clRed;
    TColor KeySelColor = colors::clYellow;  // stored only
    TColor KeyBrushColor = colors::clWindow;

    // The owned lists. Editing them directly takes effect at the next compilation.
    TStrings& Keywords() { return keywords_; }
    const TStrings& Keywords() const { return keywords_; }
    TStrings& KeyBegEndLst() { return keyBegEndLst_; }
    const TStrings& KeyBegEndLst() const { return keyBegEndLst_; }
    TStrings& KeyLineEndLst() { return keyLineEndLst_; }
    const TStrings& KeyLineEndLst() const { return keyLineEndLst_; }

    // Writers: compile Value, then copy its lines into the owned list.
    void SetKeywords(const TStrings& Value);
    void SetKeyBegEndLst(const TStrings& Value);
    void SetKeyLineEndLst(const TStrings& Value);

    // Copies every property but IntChar and KeySelColor and recompiles the lists.
    void Assign(const TColorRule& Source);

    // Compiles the lists the drawing type uses; true when one of them has lines.
    // Lists and settings unchanged since its last run: the compiled forms stay.
    bool CompileLists();
    void SetPairCount(int N);

    // Appends one record per span found in the scanned text (FromPos up to the
    // zero at TextStart + Limit) to KeyList from slot Index; returns the next
    // free slot. Positions are offsets from TextStart.
    int ScanKeys(int Index, const char* TextStart, const char* FromPos, int Limit, TKeyDescrList& KeyList);

    TRuleScanState scanState() const;

    // Compiled forms.
    const TCompiledKeywords& compiledKeywords() const { return FCompiled; }
    int pairCount() const { return FPairCount; }
    std::span<const TKeyPair> pairs() const { return {FPairs.get(), static_cast<std::size_t>(FPairCount)}; }
    TScanOwner* memo() const { return FMemo; }

private:
    void clearPairTable();
    void compiledAnew();
    bool sameInputsAsLastCompile() const;
    TKeyRange* keyRange() const;

    int scanKeywords(int Index, const char* TextStart, const char* FromPos, TKeyDescrList& KeyList);
    int scanBeginEnd(int Index, const char* TextStart, const char* FromPos, int Limit, TKeyDescrList& KeyList);
    int scanBeginLineEnd(int Index, const char* TextStart, const char* FromPos, int Limit, TKeyDescrList& KeyList);
    int scanEvent(int Index, const char* TextStart, const char* FromPos, int Limit, TKeyDescrList& KeyList);

    TScanOwner* FMemo;
    TStrings keywords_, keyBegEndLst_, keyLineEndLst_;

    int FPairCount = 0;
    std::unique_ptr<TKeyPair[]> FPairs;
    TCompiledKeywords FCompiled;
    // Set by CompileLists, cleared by every other change of the compiled forms.
    bool compileKept_ = false;
    std::uint64_t compiled_ = 0;  // unique among all rules, 0 before the first compilation
    TCompileInputs compiledFrom_;

    // Scan buffers, kept and grown from pass to pass.
    std::string FUpText;
    TKeywordMatcher matcher_;
    std::vector<TKeyMatch> matches_;
};

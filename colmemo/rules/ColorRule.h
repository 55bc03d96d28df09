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
#include "Strings.h"
#include "keys/KeyDescrList.h"
#include "KeywordMatcher.h"

class TScanOwner;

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
    TStrings& Keywords() { return FKeywords; }
    const TStrings& Keywords() const { return FKeywords; }
    TStrings& KeyBegEndLst() { return FKeyBegEndLst; }
    const TStrings& KeyBegEndLst() const { return FKeyBegEndLst; }
    TStrings& KeyLineEndLst() { return FKeyLineEndLst; }
    const TStrings& KeyLineEndLst() const { return FKeyLineEndLst; }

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
    int ScanKeys(int Index, const char* TextStart, const char* FromPos, int Limit,
                 TKeyDescrList& KeyList);

    // Compiled forms.
    const TCompiledKeywords& CompiledKeywords() const { return FCompiled; }
    int PairCount() const { return FPairCount; }
    std::span<const TKeyPair> Pairs() const { return {FPairs.get(), static_cast<std::size_t>(FPairCount)}; }
    TScanOwner* Memo() const { return FMemo; }

private:
    void ClearPairTable();
    bool SameInputsAsLastCompile() const;
    TKeyRange* Range() const;

    int ScanKeywords(int Index, const char* TextStart, const char* FromPos, TKeyDescrList& KeyList);
    int ScanBeginEnd(int Index, const char* TextStart, const char* FromPos, int Limit,
                     TKeyDescrList& KeyList);
    int ScanBeginLineEnd(int Index, const char* TextStart, const char* FromPos, int Limit,
                         TKeyDescrList& KeyList);
    int ScanEvent(int Index, const char* TextStart, const char* FromPos, int Limit,
                  TKeyDescrList& KeyList);

    TScanOwner* FMemo;
    TStrings FKeywords, FKeyBegEndLst, FKeyLineEndLst;

    int FPairCount = 0;
    std::unique_ptr<TKeyPair[]> FPairs;
    TCompiledKeywords FCompiled;
    // Set by CompileLists, cleared by every other change of the compiled forms.
    bool FCompileKept = false;
    TCompileInputs FCompiledFrom;

    // Scan buffers, kept and grown from pass to pass.
    std::string FUpText;
    TKeywordMatcher FMatcher;
    std::vector<TKeyMatch> FMatches;
};

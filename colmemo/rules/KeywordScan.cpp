/*
 * Finds where each compiled key of the rule occurs in the text from FromPos and records a span for
 * each counted occurrence. With KeyCase off, the scan runs over an upper-cased copy in FUpText, so
 * positions still match the original text. The matcher reports every occurrence, overlapping ones
 * included. Sorting then thinning each key's occurrences gives the same result as repeated forward
 * searches.
 */
#include <algorithm>
#include <cstring>

#include "AsciiText.h"
#include "ColorRule.h"

namespace {

// Word boundaries: only '@', A-Z and a-z are letters.
bool isLetter(char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return (c >= 64 && c <= 90) || (c >= 97 && c <= 122);
}

// A key at the very start or end of the text counts as bounded on that side.
bool isWholeWord(std::string_view text, std::size_t pos, std::size_t length) {
    const bool letterBefore = pos > 0 && isLetter(text[pos - 1]);
    const bool letterAfter = pos + length < text.size() && isLetter(text[pos + length]);
    return !letterBefore && !letterAfter;
}

}  // namespace

int TColorRule::scanKeywords(int Index, const char* TextStart, const char* FromPos, TKeyDescrList& KeyList) {
    const auto& keys = FCompiled.keys();
    if (keys.empty()) return Index;

    std::string_view text(FromPos, std::strlen(FromPos));
    if (!KeyCase) {
        FUpText.assign(text);
        ascii::upperInPlace(FUpText);
        text = FUpText;
    }
    matcher_.prepare(FCompiled);
    matches_.clear();
    matcher_.findAll(text, matches_);
    // Records go out key by key in list order, each key's occurrences left to right.
    std::sort(matches_.begin(), matches_.end(),
              [](const TKeyMatch& a, const TKeyMatch& b) { return a.Key != b.Key ? a.Key < b.Key : a.Pos < b.Pos; });

    const int fromOffset = static_cast<int>(FromPos - TextStart);
    TKeyRange* range = keyRange();
    int key = -1;
    std::size_t searchFrom = 0;
    // Example: key "aa" in "aaaa" matches at 0, 1 and 2. After 0, searchFrom is 2, so 1 is skipped
    // and 2 is counted.
    for (const TKeyMatch& m : matches_) {
        if (m.Key != key) {
            key = m.Key;
            searchFrom = 0;
        }
        const std::size_t pos = m.Pos, length = keys[key].Length;
        // A search for the next occurrence resumes after this one, counted or not.
        if (pos < searchFrom) continue;
        searchFrom = pos + length;
        if (!PartWord && !isWholeWord(text, pos, length)) continue;
        // Matches are offsets into text, which starts at FromPos; adding fromOffset makes them
        // offsets from TextStart.
        const int begPos = fromOffset + m.Pos;
        Index =
            putKey(KeyList, Index,
                   {begPos, begPos + static_cast<int>(length) - 1, FCompiled.colorOf(keys[key]), ZOrder, true}, range);
    }
    return Index;
}

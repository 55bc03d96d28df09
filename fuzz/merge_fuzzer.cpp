// The colour pass's merge over random text and keys: hot spots and tabs from
// the text, plus random keys; every run must be what a per-character
// reference merge says, and nothing may read or write outside its buffers.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "pass/HotSpotKeys.h"
#include "pass/KeyMerge.h"
#include "pass/TabKeys.h"

namespace {

// Returns 0 once the input runs out, so every draw still has a value and short inputs produce
// empty text and no keys.
struct Reader {
    const std::uint8_t* data;
    size_t size;
    std::uint8_t byte() {
        if (!size) return 0;
        --size;
        return *data++;
    }
};

struct Cell {
    // z starts at -1, so any key with a ZOrder of 0 or more overwrites an unwritten cell.
    TColor color = 0;
    int z = -1;  // -1: written by no key
    bool keyword = false;
};

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    Reader in{data, size};
    // Up to 63 characters from an eight-character alphabet, so hot-spot marks, tabs, blanks and
    // line breaks turn up often.
    const int textLength = in.byte() % 64;
    std::string text;
    for (int i = 0; i < textLength; ++i) text.push_back(char("ab<>\t \r\n"[in.byte() % 8]));
    const int from = textLength ? in.byte() % (textLength + 1) : 0;

    THotSpot hs;
    hs.Active = true;
    hs.BeginChar = '<';
    // An end char equal to '<' tests hot spots that open and close with the same character.
    hs.EndChar = in.byte() & 1 ? '>' : '<';
    TKeyDescrList list;
    TKeyRange range;
    int index = FindHotSpots(hs, 0, text.c_str(), text.c_str() + from, textLength, list, range);
    index = FindTabs(index, text.c_str(), text.c_str() + from, 5, list, range);
    // Each random key takes four bytes; beg and end are drawn independently, so inverted keys
    // occur and are passed without the range.
    while (in.size >= 4 && textLength > 0) {
        const int beg = in.byte() % textLength, end = in.byte() % textLength;
        const std::uint8_t z = in.byte(), flags = in.byte();
        index = putKey(list, index, {beg, end, TColor(flags % 3), z, (flags & 4) != 0}, end >= beg ? &range : nullptr);
    }

    // textLength + 1 cells, because a key may end at textLength itself, as the check below allows.
    std::vector<Cell> expected(textLength + 1);
    for (int i = 0; i < index; ++i) {
        const TKeyDescr& k = list[i];
        if (k.BegPos == TKeyDescr::NoSpan || k.EndPos < k.BegPos) continue;
        check(k.BegPos >= 0 && k.EndPos <= textLength);
        for (int c = k.BegPos; c <= k.EndPos; ++c)
            if (expected[c].z <= k.ZOrder) expected[c] = {k.Color, k.ZOrder, k.IsKeyword};
    }

    TKeyMerge().merge(list, range);

    std::vector<Cell> drawn(textLength + 1);
    int last = -1;
    // Runs are read up to the first NoSpan; each must start after the previous one ended, so runs
    // never overlap.
    for (int i = 0; i < list.Count() && list[i].BegPos != TKeyDescr::NoSpan; ++i) {
        const TKeyDescr& run = list[i];
        check(run.BegPos > last && run.EndPos >= run.BegPos && run.EndPos <= textLength);
        last = run.EndPos;
        for (int c = run.BegPos; c <= run.EndPos; ++c) drawn[c] = {run.Color, run.ZOrder, run.IsKeyword};
    }
    // Cells that no run covers keep z -1 and must match cells that no key wrote.
    for (int c = 0; c <= textLength; ++c) {
        check(drawn[c].z == expected[c].z && drawn[c].color == expected[c].color &&
              drawn[c].keyword == expected[c].keyword);
    }
    return 0;
}

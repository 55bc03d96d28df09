#pragma once
// What a colour pass is made from: the scanned lines, the text's version, the
// selection and every setting a producer reads. While all of it stays as it
// was, the pass would find the same runs again.
#include <cstdint>
#include <vector>

#include "Colors.h"
#include "pass/HotSpot.h"
#include "rules/ColorRule.h"

struct TScanExtent {
    int Start;     // first scanned line
    int LastLine;  // last line whose text the pass reads
    int Limit;     // index of the zero that ends the scanned text

    bool operator==(const TScanExtent&) const = default;
};

struct TPassInputs {
    std::uint64_t textVersion = 0;
    bool caretLineOnly = false;
    TScanExtent extent{};
    int selStart = 0;
    int selLength = 0;
    bool redrawAlways = false;
    bool wantTabs = false;
    TColor background = 0;
    TColor fontColor = 0;
    THotSpot hotSpot;
    std::vector<TRuleScanState> rules;

    bool operator==(const TPassInputs&) const = default;
};

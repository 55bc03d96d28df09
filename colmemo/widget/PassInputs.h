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
    bool contains(const TScanExtent& other) const {
        return other.Start >= Start && other.LastLine <= LastLine && other.Limit <= Limit;
    }
};

// Everything but the lines a pass scans.
struct TPassSettings {
    std::uint64_t textVersion = 0;
    int selStart = 0;
    int selLength = 0;
    bool redrawAlways = false;
    bool wantTabs = false;
    TColor background = 0;
    TColor fontColor = 0;
    THotSpot hotSpot;
    std::vector<TRuleScanState> rules;

    bool operator==(const TPassSettings&) const = default;
};

struct TPassInputs {
    bool caretLineOnly = false;
    TScanExtent extent{};
    TPassSettings settings;

    bool operator==(const TPassInputs&) const = default;
    // A full pass's runs hold on every line it scanned while the text and the
    // settings stay, and there it read at least what a caret-line pass reads.
    bool serves(const TPassInputs& caretLine) const {
        return !caretLineOnly && caretLine.caretLineOnly && extent.contains(caretLine.extent) &&
               settings == caretLine.settings;
    }
};

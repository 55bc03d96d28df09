#pragma once
#include <string_view>

#include "Colors.h"

// One entry of a rule's pair table: a begin/end pair or a line-end key.
struct TKeyPair {
    static constexpr int KeyMax = 6;

    char BegKey[KeyMax + 1];  // zero-terminated; empty ends the table
    char EndKey[KeyMax + 1];  // zero-terminated; always empty for line-end keys
    TColor Color;
    int FoundAt;  // scan scratch: offset of the begin key in the scanned text

    std::string_view beg() const { return BegKey; }
    std::string_view end() const { return EndKey; }
};

// Number of entries every compiled pair table has.
constexpr int PairTableSize = 40;

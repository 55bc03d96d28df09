#pragma once
// Runs one rule's scan over a text the way the painter hands it over: a
// buffer with a zero at the limit, records collected from slot 0.
#include <string>
#include <string_view>
#include <vector>

#include "TestOwner.h"
#include "rules/ColorRule.h"

struct ScanResult {
    int next;                        // the slot ScanKeys returned
    std::vector<TKeyDescr> records;  // slots 0 .. next-1
    TKeyDescrList list;              // everything the scan left in the list
};

// Scans text from offset from; the zero goes at limit (the text's end when -1).
ScanResult scanText(TColorRule& rule, std::string_view text, int from = 0, int limit = -1);

// Span of a record as (begin, end), for compact expectations.
std::vector<std::pair<int, int>> spans(const std::vector<TKeyDescr>& records);

bool operator==(const TKeyDescr& a, const TKeyDescr& b);
void PrintTo(const TKeyDescr& k, std::ostream* os);

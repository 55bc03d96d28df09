/*
 * Scans with strchr up to the terminator and writes one single-character key per tab at the tab
 * priority, widening Range with each key.
 */
#include "TabKeys.h"

#include <cstring>

int FindTabs(int Index, const char* TextStart, const char* FromPos, TColor Background, TKeyDescrList& KeyList,
             TKeyRange& Range) {
    for (const char* p = std::strchr(FromPos, '\t'); p; p = std::strchr(p + 1, '\t')) {
        const int at = static_cast<int>(p - TextStart);
        Index = putKey(KeyList, Index, {at, at, Background, zorder::Tab, false}, &Range);
    }
    return Index;
}

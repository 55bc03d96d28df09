/*
 * Orders command names byte by byte without regard to case, using Windows-1251 upper case.
 */
#include "NameOrder.h"

#include <algorithm>

#include "Cp1251.h"

bool nameLess(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(cp1251::upperChar(a[i]));
        const auto y = static_cast<unsigned char>(cp1251::upperChar(b[i]));
        // Compared as unsigned, so Cyrillic bytes sort after Latin ones.
        if (x != y) return x < y;
    }
    // A prefix comes first, so "bind" sorts before "bindlist".
    if (a.size() != b.size()) return a.size() < b.size();
    // When the names match without regard to case, the raw bytes decide, so "A" sorts before "a".
    return a < b;
}

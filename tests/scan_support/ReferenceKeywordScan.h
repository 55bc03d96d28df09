/*
 * Finds every keyword of a rule in a text by plain substring search, one key at a time,
 * upper-casing a copy first when KeyCase is false. Each match becomes a TKeyDescr with inclusive
 * offsets shifted by fromOffset, the key's colour and the rule's ZOrder, grouped by key rather
 * than sorted by position.
 */
#pragma once
// The keyword search read as plainly as possible, one search per key, to
// check the fast matcher against (tests and fuzzer).
#include <string>
#include <string_view>
#include <vector>

#include "rules/AsciiText.h"
#include "rules/ColorRule.h"

inline std::vector<TKeyDescr> referenceKeywordScan(const TColorRule& rule, std::string_view text, int fromOffset) {
    std::string search(text);
    if (!rule.KeyCase) ascii::upperInPlace(search);
    auto letter = [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        // Bytes 64 to 90 and 97 to 122 count as letters; no byte above 127 does.
        return (c >= 64 && c <= 90) || (c >= 97 && c <= 122);
    };
    std::vector<TKeyDescr> out;
    const auto& compiled = rule.compiledKeywords();
    for (const auto& key : compiled.keys()) {
        const std::string_view k = compiled.keyText(key);
        // The next search starts past the match, so "aa" in "aaa" is found once, at 0.
        for (auto p = search.find(k); p != std::string::npos; p = search.find(k, p + k.size())) {
            const bool before = p > 0 && letter(search[p - 1]);
            const bool after = p + k.size() < search.size() && letter(search[p + k.size()]);
            if (rule.PartWord || (!before && !after))
                out.push_back({fromOffset + int(p), fromOffset + int(p + k.size()) - 1, compiled.colorOf(key),
                               rule.ZOrder, true});
        }
    }
    return out;
}

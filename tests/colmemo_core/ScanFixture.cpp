/*
 * Runs one TColorRule's ScanKeys over a zero-ended copy of the text, starting at slot 0, and
 * returns the slot it ends at together with the records it filled. It also gives TKeyDescr
 * equality and gtest printing, so tests can compare and show whole records.
 */
#include "ScanFixture.h"

#include <ostream>

ScanResult scanText(TColorRule& rule, std::string_view text, int from, int limit) {
    if (limit < 0) limit = static_cast<int>(text.size());
    std::string buffer(text);
    buffer.push_back('\0');
    // The copy is one byte longer than the text, so limit may equal the text's length: for "abc"
    // with limit 3 the zero goes over the appended one.
    buffer[limit] = '\0';
    ScanResult result{0, {}, TKeyDescrList()};
    result.next = rule.ScanKeys(0, buffer.data(), buffer.data() + from, limit, result.list);
    for (int i = 0; i < result.next; ++i) result.records.push_back(result.list[i]);
    return result;
}

std::vector<std::pair<int, int>> spans(const std::vector<TKeyDescr>& records) {
    std::vector<std::pair<int, int>> out;
    for (const auto& r : records) out.emplace_back(r.BegPos, r.EndPos);
    return out;
}

bool operator==(const TKeyDescr& a, const TKeyDescr& b) {
    return a.BegPos == b.BegPos && a.EndPos == b.EndPos && a.Color == b.Color && a.ZOrder == b.ZOrder &&
           a.IsKeyword == b.IsKeyword;
}

void PrintTo(const TKeyDescr& k, std::ostream* os) {
    *os << "{" << k.BegPos << ".." << k.EndPos << " color " << std::hex << k.Color << std::dec << " z " << int(k.ZOrder)
        << (k.IsKeyword ? " kw" : "") << "}";
}

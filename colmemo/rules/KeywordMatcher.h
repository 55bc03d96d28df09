#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

class TCompiledKeywords;

// One occurrence of a compiled key: its index in key-list order and where it starts.
struct TKeyMatch {
    int Key;
    int Pos;
};

// Finds every occurrence of every compiled key in one pass over the text,
// walking the keys sorted as a trie, so the cost hardly depends on how many
// keys the rule holds.
class TKeywordMatcher {
public:
    // Rebuilds from keys unless it was built from this very compilation.
    void Prepare(const TCompiledKeywords& keys);
    // Appends all occurrences (overlapping ones too), ordered by position.
    void FindAll(std::string_view text, std::vector<TKeyMatch>& out) const;

private:
    struct Entry {
        std::string_view Text;
        int Key;
    };
    struct ByteAtDepth;
    std::vector<Entry> FSorted;
    std::vector<std::uint32_t> FFirst;  // 257 bounds: entries starting with byte b are [FFirst[b], FFirst[b+1])
    std::uint64_t FBuiltFrom = ~std::uint64_t{0};
};

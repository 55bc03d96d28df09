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
    void prepare(const TCompiledKeywords& keys);
    // Appends all occurrences (overlapping ones too), ordered by position.
    void findAll(std::string_view text, std::vector<TKeyMatch>& out) const;

private:
    struct Entry {
        std::string_view Text;
        int Key;
    };
    struct ByteAtDepth;
    std::vector<Entry> sorted_;
    std::vector<std::uint32_t> first_;  // 257 bounds: entries starting with byte b are [first_[b], first_[b+1])
    std::uint64_t builtFrom_ = ~std::uint64_t{0};
};

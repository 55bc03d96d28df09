#include "KeywordMatcher.h"

#include <algorithm>

#include "CompiledKeywords.h"

namespace {

unsigned char byteAt(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

}  // namespace

void TKeywordMatcher::prepare(const TCompiledKeywords& keys) {
    if (keys.generation() == builtFrom_) return;
    builtFrom_ = keys.generation();

    sorted_.clear();
    const auto& list = keys.keys();
    for (int i = 0; i < static_cast<int>(list.size()); ++i) sorted_.push_back({keys.keyText(list[i]), i});
    // Shorter keys sort before their extensions, so a range of keys sharing a
    // prefix starts with the ones that end there.
    std::sort(sorted_.begin(), sorted_.end(), [](const Entry& a, const Entry& b) {
        const int c = a.Text.compare(b.Text);
        return c != 0 ? c < 0 : a.Key < b.Key;
    });

    first_.assign(257, 0);
    for (const Entry& e : sorted_) ++first_[byteAt(e.Text, 0) + 1];
    for (int b = 1; b <= 256; ++b) first_[b] += first_[b - 1];
}

// Orders the keys of one prefix range by their byte at depth.
struct TKeywordMatcher::ByteAtDepth {
    std::size_t depth;
    bool operator()(const Entry& e, unsigned char c) const { return byteAt(e.Text, depth) < c; }
    bool operator()(unsigned char c, const Entry& e) const { return c < byteAt(e.Text, depth); }
};

void TKeywordMatcher::findAll(std::string_view text, std::vector<TKeyMatch>& out) const {
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t lo = first_[byteAt(text, i)];
        std::size_t hi = first_[byteAt(text, i) + 1];
        // Every key in [lo, hi) matches text[i, i + depth).
        for (std::size_t depth = 1;; ++depth) {
            while (lo < hi && sorted_[lo].Text.size() == depth) out.push_back({sorted_[lo++].Key, static_cast<int>(i)});
            if (lo == hi || i + depth >= n) break;
            const unsigned char c = byteAt(text, i + depth);
            const auto first = sorted_.begin() + lo, last = sorted_.begin() + hi;
            const auto range = std::equal_range(first, last, c, ByteAtDepth{depth});
            lo = range.first - sorted_.begin();
            hi = range.second - sorted_.begin();
        }
    }
}

/*
 * Indexes the base's entries by name with case ignored, through a precomputed upper-casing table,
 * and files the winning entry of each name by length for the near-name search. facts and nearest
 * fill caches on first use; the const methods may do this because the caches are mutable. The
 * search scans names within two bytes of the wanted length and skips those whose byte sets differ
 * too much. It then runs the bounded edit distance, with a limit that shrinks as closer names turn
 * up.
 */
#include "NameIndex.h"

#include <array>
#include <bit>
#include <limits>
#include <utility>

#include "Cp1251.h"
#include "EditDistance.h"

namespace {

constexpr int kNearDistance = 2;
// Two edits turn a name of one or two bytes into almost anything.
constexpr std::size_t kShortestMisspelling = 3;

// The system's upper-casing as a table, read once per name rather than per byte.
const std::array<unsigned char, 256>& upperTable() {
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        for (int b = 0; b < 256; ++b) t[b] = static_cast<unsigned char>(cp1251::upperChar(static_cast<char>(b)));
        return t;
    }();
    return table;
}

std::uint64_t lettersOf(std::string_view name) {
    std::uint64_t letters = 0;
    // Bytes fold onto 64 bits, so two bytes can share a bit. That only makes two sets look more
    // alike, so the filter never drops a true match.
    for (const char c : name) letters |= std::uint64_t{1} << (static_cast<unsigned char>(c) % 64);
    return letters;
}

}  // namespace

std::size_t NameIndex::UpperHash::operator()(std::string_view name) const {
    const auto& upper = upperTable();
    // The hash is taken over upper-cased bytes, so names that differ only in case hash alike, as
    // UpperEqual requires.
    std::size_t hash = 14695981039346656037ull;  // FNV-1a
    for (const char c : name) hash = (hash ^ upper[static_cast<unsigned char>(c)]) * 1099511628211ull;
    return hash;
}

bool NameIndex::UpperEqual::operator()(std::string_view a, std::string_view b) const {
    if (a.size() != b.size()) return false;
    const auto& upper = upperTable();
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper[static_cast<unsigned char>(a[i])] != upper[static_cast<unsigned char>(b[i])]) return false;
    return true;
}

NameIndex::NameIndex(const CommandBase& base)
    : base_(base), upperNames_(base.baseCount() + 1), letters_(base.baseCount() + 1) {
    for (int i = 1; i <= base.baseCount(); ++i) {
        upperNames_[i] = cp1251::upper(base.entry(i).cmd);
        letters_[i] = lettersOf(upperNames_[i]);
        // insert_or_assign keeps the first spelling as the key but stores the last index, so a
        // later entry of the same name wins.
        byName_.insert_or_assign(base.entry(i).cmd, i);
    }
    for (int i = 1; i <= base.baseCount(); ++i) {
        // Only the winning entry of each name joins byLength_, so the search never offers an entry
        // that find cannot reach.
        if (byName_.find(upperNames_[i])->second != i) continue;
        const std::size_t length = upperNames_[i].size();
        if (byLength_.size() <= length) byLength_.resize(length + 1);
        byLength_[length].push_back(i);
    }
}

const baseType* NameIndex::find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : &base_.entry(found->second);
}

const EntryFacts& NameIndex::facts(const baseType* entry) const {
    static const EntryFacts none;
    if (!entry) return none;
    // try_emplace reads the entry's tip only once. Later calls return the cached facts by
    // reference, which stays valid because unordered_map does not move its elements.
    const auto [known, added] = facts_.try_emplace(entry);
    if (added) known->second = readEntryFacts(entry->tip);
    return known->second;
}

bool NameIndex::isVariable(std::string_view name) const { return facts(find(name)).variable; }

std::optional<std::string> NameIndex::nearest(std::string_view name, bool variablesOnly) const {
    const std::string wanted = cp1251::upper(name);
    // The extra byte keeps the two kinds of search apart in one cache whose keys are upper-cased
    // names.
    const auto [known, added] = nearest_.try_emplace(wanted + (variablesOnly ? '\1' : '\0'));
    if (added) known->second = searchNearest(wanted, variablesOnly);
    return known->second;
}

std::optional<std::string> NameIndex::searchNearest(const std::string& wanted, bool variablesOnly) const {
    if (wanted.size() < kShortestMisspelling) return std::nullopt;
    const std::uint64_t letters = lettersOf(wanted);
    int bestIndex = std::numeric_limits<int>::max();
    // Starting at the limit itself with no index accepts any name within two edits; each better
    // match then lowers the limit for the rest of the scan.
    int bestDistance = kNearDistance;
    // Only names at most two bytes longer or shorter can be two edits away.
    const std::size_t shortest = wanted.size() - std::min<std::size_t>(wanted.size(), kNearDistance);
    for (std::size_t length = shortest; length <= wanted.size() + kNearDistance && length < byLength_.size(); ++length)
        for (const int i : byLength_[length]) {
            // An edit adds or drops at most two of the letters a name holds.
            if (std::popcount(letters ^ letters_[i]) > 2 * bestDistance) continue;
            const auto distance = editDistanceWithin(wanted, upperNames_[i], bestDistance);
            // Distance 0 is the name itself. Comparing (distance, index) pairs keeps the smaller
            // distance and, at a tie, the earlier entry, even though lengths are scanned out of
            // base order.
            if (!distance || *distance == 0 || std::pair(*distance, i) > std::pair(bestDistance, bestIndex)) continue;
            // The variable test comes last because facts may read an entry's tip for the first
            // time.
            if (variablesOnly && !facts(&base_.entry(i)).variable) continue;
            bestIndex = i;
            bestDistance = *distance;
        }
    if (bestIndex == std::numeric_limits<int>::max()) return std::nullopt;
    return base_.entry(bestIndex).cmd;
}

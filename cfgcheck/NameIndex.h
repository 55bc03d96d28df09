#pragma once
// The command base as the check asks it: by name (case ignored, the last
// entry of a name wins, as a click in the editor finds it), with the fixed
// lines of each entry read once, and the nearest name to a misspelt one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "CommandBase.h"
#include "EntryFacts.h"

class NameIndex {
public:
    explicit NameIndex(const CommandBase& base);

    // The entry named so, or nullptr.
    const baseType* find(std::string_view name) const;
    // Its fixed lines; empty facts for nullptr.
    const EntryFacts& facts(const baseType* entry) const;
    bool isVariable(std::string_view name) const;

    // The base name within two edits of name (case ignored), the closest
    // first, then the earliest in the base; only variables when asked.
    std::optional<std::string> nearest(std::string_view name, bool variablesOnly) const;

private:
    // Names compared after the system's upper-casing, without copying them.
    struct UpperHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const;
    };
    struct UpperEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };

    std::optional<std::string> searchNearest(const std::string& upper, bool variablesOnly) const;

    const CommandBase& base_;
    std::unordered_map<std::string, int, UpperHash, UpperEqual> byName_;  // name -> its last entry
    std::vector<std::vector<int>> byLength_;  // those entries by the length of their name, in base order
    std::vector<std::string> upperNames_;     // by entry, [0] unused
    std::vector<std::uint64_t> letters_;      // by entry: which bytes (mod 64) its name holds
    mutable std::unordered_map<const baseType*, EntryFacts> facts_;
    mutable std::unordered_map<std::string, std::optional<std::string>> nearest_;
};

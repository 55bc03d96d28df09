#pragma once
// The command base as the check asks it: by name (case ignored, the last
// entry of a name wins, as a click in the editor finds it), with the fixed
// lines of each entry read once, and the nearest name to a misspelt one.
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
    int indexOf(std::string_view name) const;

    const CommandBase& base_;
    std::unordered_map<std::string, int> byName_;  // upper-cased name -> entry
    std::vector<std::string> upperNames_;          // by entry, [0] unused
    std::vector<int> distinct_;                    // the entry each name stands for, in base order
    mutable std::vector<std::optional<EntryFacts>> facts_;
};

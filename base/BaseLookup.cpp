/*
 * Answers name and description questions by linear walks over the table, upper-casing both sides
 * through cp1251::upper.
 */
#include "BaseLookup.h"

#include "Cp1251.h"

namespace {

bool matches(std::string_view upperName, std::string_view upperInput, MatchMode mode) {
    // An empty input matches every name in both modes.
    if (mode == MatchMode::Start) return upperName.starts_with(upperInput);
    return upperName.find(upperInput) != std::string_view::npos;
}

}  // namespace

NameLookup findCommands(const CommandBase& base, std::string_view input, MatchMode mode) {
    const std::string key = cp1251::upper(input);
    NameLookup result;
    // No hook here, so the count cannot change during the walk.
    for (int i = 1; i <= base.baseCount(); ++i) {
        const baseType& e = base.entry(i);
        const std::string name = cp1251::upper(e.cmd);
        if (matches(name, key, mode)) result.names.push_back(e.cmd);
        // Later exact matches overwrite earlier ones. For bind in Start mode, BIND and BINDLIST
        // are both listed, and the tip comes from BIND.
        if (name == key) result.tip = e.tip;
    }
    return result;
}

std::optional<std::string> tipOf(const CommandBase& base, std::string_view name) {
    const std::string key = cp1251::upper(name);
    std::optional<std::string> tip;
    for (int i = 1; i <= base.baseCount(); ++i)
        if (cp1251::upper(base.entry(i).cmd) == key) tip = base.entry(i).tip;
    return tip;
}

std::vector<std::string> searchTips(const CommandBase& base, std::string_view text, const EntryHook& beforeEntry) {
    const std::string key = cp1251::upper(text);
    std::vector<std::string> names;
    for (int i = 1; i <= base.baseCount(); ++i) {
        if (beforeEntry) beforeEntry();
        // The hook may reload the base with fewer entries; stopping here keeps entry(i) within the
        // current table.
        if (i > base.baseCount()) break;
        const baseType& e = base.entry(i);
        if (cp1251::upper(e.tip).find(key) != std::string::npos) names.push_back(e.cmd);
    }
    return names;
}

bool commandExists(const CommandBase& base, std::string_view name, const EntryHook& beforeEntry) {
    const std::string key = cp1251::upper(name);
    bool found = false;
    for (int i = 1; i <= base.baseCount(); ++i) {
        if (beforeEntry) beforeEntry();
        // The walk does not stop at the first match, so the hook runs once per entry whatever is
        // found.
        if (i <= base.baseCount() && cp1251::upper(base.entry(i).cmd) == key) found = true;
    }
    return found;
}

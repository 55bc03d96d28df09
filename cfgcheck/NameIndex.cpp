#include "NameIndex.h"

#include "Cp1251.h"
#include "EditDistance.h"

namespace {
constexpr int kNearDistance = 2;
}  // namespace

NameIndex::NameIndex(const CommandBase& base)
    : base_(base), upperNames_(base.baseCount() + 1), facts_(base.baseCount() + 1) {
    for (int i = 1; i <= base.baseCount(); ++i) {
        upperNames_[i] = cp1251::upper(base.entry(i).cmd);
        byName_[upperNames_[i]] = i;
    }
    for (int i = 1; i <= base.baseCount(); ++i)
        if (byName_.at(upperNames_[i]) == i) distinct_.push_back(i);
}

int NameIndex::indexOf(std::string_view name) const {
    const auto found = byName_.find(cp1251::upper(name));
    return found == byName_.end() ? 0 : found->second;
}

const baseType* NameIndex::find(std::string_view name) const {
    const int i = indexOf(name);
    return i == 0 ? nullptr : &base_.entry(i);
}

const EntryFacts& NameIndex::facts(const baseType* entry) const {
    static const EntryFacts none;
    if (!entry) return none;
    const int i = indexOf(entry->cmd);
    if (!facts_[i]) facts_[i] = readEntryFacts(base_.entry(i).tip);
    return *facts_[i];
}

bool NameIndex::isVariable(std::string_view name) const { return facts(find(name)).variable; }

std::optional<std::string> NameIndex::nearest(std::string_view name, bool variablesOnly) const {
    const std::string wanted = cp1251::upper(name);
    int bestIndex = 0;
    int bestDistance = kNearDistance + 1;
    for (const int i : distinct_) {
        const auto distance = editDistanceWithin(wanted, upperNames_[i], bestDistance - 1);
        if (!distance || *distance == 0) continue;
        if (variablesOnly && !facts(&base_.entry(i)).variable) continue;
        bestIndex = i;
        bestDistance = *distance;
    }
    if (bestIndex == 0) return std::nullopt;
    return base_.entry(bestIndex).cmd;
}

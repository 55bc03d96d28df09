/*
 * Builds items_ in the main window's order and byUpperName_ sorted by upper-cased name, with each
 * index entry pointing at its item. Prefix searches run on the index and map back to item
 * positions.
 */
#include "NameCompletions.h"

#include <algorithm>
#include <utility>

#include "Cp1251.h"
#include "EntryFacts.h"
#include "NameOrder.h"

namespace {

// Compares an index entry with a plain upper-cased key, as lower_bound needs.
constexpr auto byName = [](const auto& indexed, std::string_view upperName) { return indexed.upperName < upperName; };

}  // namespace

NameCompletions::NameCompletions(const CommandBase& base) {
    std::vector<std::pair<std::string, int>> keyed;
    keyed.reserve(base.baseCount());
    for (int i = 1; i <= base.baseCount(); ++i) keyed.emplace_back(cp1251::upper(base.entry(i).cmd), i);
    // Pairs sort by name, then by entry number, so the entries of one name sit together with the
    // last one in the file at the end of the run.
    std::sort(keyed.begin(), keyed.end());
    // Each name once, as the entry a click would show: the last in the file.
    std::vector<int> shownEntries;
    std::vector<std::string> names;
    for (std::size_t k = 0; k < keyed.size(); ++k) {
        // Keeps only the last of each run, the same entry lastCommandNamed picks.
        if (k + 1 < keyed.size() && keyed[k + 1].first == keyed[k].first) continue;
        // item is set once the name's place in the list is known.
        byUpperName_.push_back({std::move(keyed[k].first), 0});
        shownEntries.push_back(keyed[k].second);
        names.push_back(base.entry(keyed[k].second).cmd);
    }
    sortNames(names);
    items_.reserve(names.size());
    for (std::string& name : names) {
        // Names are unique by now, so lower_bound lands on this name's own index entry.
        const auto indexed = std::lower_bound(byUpperName_.begin(), byUpperName_.end(), cp1251::upper(name), byName);
        indexed->item = items_.size();
        // shownEntries runs parallel to byUpperName_, so the index entry's position picks its base
        // entry.
        const baseType& shown = base.entry(shownEntries[indexed - byUpperName_.begin()]);
        items_.push_back({std::move(name), std::string(summaryLine(shown.tip))});
    }
}

std::vector<std::size_t> NameCompletions::startingWith(std::string_view prefix) const {
    const std::string wanted = cp1251::upper(prefix);
    std::vector<std::size_t> found;
    // Names with the prefix stand together in byte order from lower_bound on; an empty prefix
    // takes them all.
    for (auto at = std::lower_bound(byUpperName_.begin(), byUpperName_.end(), wanted, byName);
         at != byUpperName_.end() && at->upperName.starts_with(wanted); ++at)
        found.push_back(at->item);
    // Sorting the item positions gives the order of items().
    std::sort(found.begin(), found.end());
    return found;
}

#include "NameOrder.h"

#include <algorithm>
#include <utility>

#include "Cp1251.h"

void sortNames(std::vector<std::string>& names) {
    // Upper-case each name once rather than at every comparison.
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(names.size());
    for (auto& name : names) keyed.emplace_back(cp1251::upper(name), std::move(name));
    std::sort(keyed.begin(), keyed.end());
    for (size_t i = 0; i < keyed.size(); ++i) names[i] = std::move(keyed[i].second);
}

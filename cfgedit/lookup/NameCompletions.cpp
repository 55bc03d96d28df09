#include "NameCompletions.h"

#include <algorithm>
#include <utility>

#include "Cp1251.h"

namespace {

const std::string kCommandKind = cp1251::fromUtf8("Команда · ");
const std::string kVariableKind = cp1251::fromUtf8("Переменная · ");

std::string_view lineAt(std::string_view tip, std::size_t from) {
    const std::size_t end = tip.find("\r\n", from);
    return tip.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from);
}

// The base's first line names the kind and origins; the text starts after it.
std::string summaryOf(std::string_view tip) {
    const std::string_view first = lineAt(tip, 0);
    if (!first.starts_with(kCommandKind) && !first.starts_with(kVariableKind)) return std::string(first);
    return first.size() + 2 <= tip.size() ? std::string(lineAt(tip, first.size() + 2)) : std::string();
}

}  // namespace

NameCompletions::NameCompletions(const CommandBase& base) {
    // The main window's order (sortNames) is by upper-cased name first; each
    // name shows once, so the order among its own entries does not matter.
    std::vector<std::pair<std::string, int>> keyed;
    keyed.reserve(base.baseCount());
    for (int i = 1; i <= base.baseCount(); ++i) keyed.emplace_back(cp1251::upper(base.entry(i).cmd), i);
    std::sort(keyed.begin(), keyed.end());
    // Each name as the entry a click would show: the last in the file.
    for (std::size_t k = 0; k < keyed.size(); ++k) {
        if (k + 1 < keyed.size() && keyed[k + 1].first == keyed[k].first) continue;
        const baseType& shown = base.entry(keyed[k].second);
        items_.push_back({shown.cmd, summaryOf(shown.tip)});
        upperNames_.push_back(std::move(keyed[k].first));
    }
}

NameCompletions::Span NameCompletions::startingWith(std::string_view prefix) const {
    const std::string wanted = cp1251::upper(prefix);
    const auto first = std::lower_bound(upperNames_.begin(), upperNames_.end(), wanted);
    const auto last =
        std::find_if(first, upperNames_.end(), [&](const std::string& name) { return !name.starts_with(wanted); });
    return {static_cast<std::size_t>(first - upperNames_.begin()), static_cast<std::size_t>(last - first)};
}

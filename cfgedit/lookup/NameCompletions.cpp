#include "NameCompletions.h"

#include <algorithm>
#include <numeric>
#include <tuple>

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
    const int count = base.baseCount();
    std::vector<std::string> upper(count + 1);
    for (int i = 1; i <= count; ++i) upper[i] = cp1251::upper(base.entry(i).cmd);
    // The main window's order (sortNames): upper-cased name, then the bytes.
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return std::tie(upper[a], base.entry(a).cmd) < std::tie(upper[b], base.entry(b).cmd);
    });
    // Each name once, as the entry a click would show: the last in the file.
    for (std::size_t k = 0; k < order.size();) {
        int shown = order[k];
        for (++k; k < order.size() && upper[order[k]] == upper[shown]; ++k) shown = std::max(shown, order[k]);
        items_.push_back({base.entry(shown).cmd, summaryOf(base.entry(shown).tip)});
        upperNames_.push_back(std::move(upper[shown]));
    }
}

NameCompletions::Span NameCompletions::startingWith(std::string_view prefix) const {
    const std::string wanted = cp1251::upper(prefix);
    const auto first = std::lower_bound(upperNames_.begin(), upperNames_.end(), wanted);
    const auto last =
        std::find_if(first, upperNames_.end(), [&](const std::string& name) { return !name.starts_with(wanted); });
    return {static_cast<std::size_t>(first - upperNames_.begin()), static_cast<std::size_t>(last - first)};
}

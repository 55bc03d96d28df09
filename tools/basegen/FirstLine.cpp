/*
 * Parses, joins and renders the first line of a description, checked against fixed lists of kinds,
 * origins and modules. Origins are ordered by their place in kOrigins. Parsing rejects any other
 * order or a repeat, and joining re-sorts the union and drops repeats. fittedFirstLine asks the
 * caller's width test about the full text first, then about the text without its module.
 */
#include "FirstLine.h"

#include <algorithm>

namespace {

const std::string kSeparator = " \xC2\xB7 ";  // " · "
const std::vector<std::string> kKinds = {"Команда", "Переменная"};
const std::vector<std::string> kOrigins = {"Quake 3 1.32", "Team Arena", "ioquake3", "Quake3e", "CNQ3",
                                           "OSP",          "CPMA",       "Defrag",   "GTV"};
const std::vector<std::string> kModules = {"клиент", "сервер", "движок", "система", "рендерер",
                                           "звук",   "cgame",  "игра",   "меню"};

bool among(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Text without the separator comes back as one part, so "Команда" alone yields one part and fails
// the count test in parseFirstLine.
std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + separator.size())
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

// Sorts by index in kOrigins, so "OSP" (index 5) goes after "Quake 3 1.32" (index 0). std::unique
// then drops repeats, which works because the sort has put equal names side by side.
void sortOrigins(std::vector<std::string>& origins) {
    std::sort(origins.begin(), origins.end(), [](const std::string& a, const std::string& b) {
        return std::find(kOrigins.begin(), kOrigins.end(), a) < std::find(kOrigins.begin(), kOrigins.end(), b);
    });
    origins.erase(std::unique(origins.begin(), origins.end()), origins.end());
}

}  // namespace

std::optional<FirstLine> parseFirstLine(const std::string& utf8) {
    const std::vector<std::string> parts = split(utf8, kSeparator);
    if (parts.size() < 2 || parts.size() > 3 || !among(kKinds, parts[0])) return std::nullopt;
    FirstLine line{parts[0], split(parts[1], ", "), parts.size() == 3 ? parts[2] : ""};
    for (const std::string& origin : line.origins)
        if (!among(kOrigins, origin)) return std::nullopt;
    if (!line.module.empty() && !among(kModules, line.module)) return std::nullopt;
    // Comparing with a sorted copy catches both faults: "OSP, Quake 3 1.32" sorts into a different
    // order, and "OSP, OSP" loses its repeat.
    const std::vector<std::string> given = line.origins;
    sortOrigins(line.origins);
    if (line.origins != given) return std::nullopt;  // out of order or twice
    return line;
}

std::string renderFirstLine(const FirstLine& line) {
    std::string text = line.kind + kSeparator;
    for (size_t i = 0; i < line.origins.size(); ++i) text += (i ? ", " : "") + line.origins[i];
    return line.module.empty() ? text : text + kSeparator + line.module;
}

FirstLine joinFirstLines(const FirstLine& into, const FirstLine& more) {
    FirstLine joined = into;
    joined.origins.insert(joined.origins.end(), more.origins.begin(), more.origins.end());
    sortOrigins(joined.origins);
    // The kind of into is kept even when more has another; make_base reports that case itself.
    if (joined.module.empty()) joined.module = more.module;
    return joined;
}

std::optional<std::string> fittedFirstLine(const FirstLine& line, const std::function<bool(const std::string&)>& fits) {
    for (const std::string& text : {renderFirstLine(line), renderFirstLine({line.kind, line.origins, ""})})
        if (fits(text)) return text;
    return std::nullopt;
}

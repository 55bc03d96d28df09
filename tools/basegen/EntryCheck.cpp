#include "EntryCheck.h"

#include <algorithm>

#include "Cp1251.h"
#include "EntryFacts.h"
#include "FirstLine.h"

namespace {

// What the editor's lookup and the main window can show: the key filter's
// characters, and "-" for the release half of a "+" command.
bool validName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return c == '+' || c == '-' || c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
               (c >= 'a' && c <= 'z');
    });
}

std::string tipOf(const SourceEntry& entry) {
    std::string tip;
    for (const std::string& line : entry.lines) tip += cp1251::fromUtf8(line) + "\r\n";
    return tip;
}

std::string defaultProblem(const EntryFacts& facts) {
    const std::string& value = *facts.defaultValue;
    const auto number = parseNumber(value);
    if (facts.range && number && !facts.range->holds(*number)) return "default outside the range";
    if (!facts.values.empty() && !facts.valuesOpen() &&
        std::none_of(facts.values.begin(), facts.values.end(),
                     [&](const ValueChoice& c) { return choiceHolds(c, value, number); }))
        return "default is not among the values";
    if (!facts.bits.empty() && (!number || !bitsCover(facts.bits, *number))) return "default is not a sum of the bits";
    return {};
}

// "сохраняется в конфиге" and its Quake3e form "..., если отличается от
// умолчания" are alternatives: both at once read as a contradiction. Where the
// ports differ, the plain flag stays and the text tells the Quake3e rule.
bool twoSavingRules(const EntryFacts& facts) {
    return std::count_if(facts.flags.begin(), facts.flags.end(),
                         [](const std::string& flag) { return flag.starts_with(fact::kArchived); }) > 1;
}

std::vector<std::string> checkOneBlock(const EntryFacts& facts, const std::string& label) {
    std::vector<std::string> problems;
    for (const std::string& problem : facts.problems) problems.push_back(label + cp1251::toUtf8(problem));
    if (facts.variable && !facts.statesDefault) problems.push_back(label + "variable without 'По умолчанию:'");
    if (!facts.variable && (facts.statesDefault || facts.range || !facts.values.empty() || !facts.bits.empty()))
        problems.push_back(label + "a command with the fixed lines of a variable");
    if (twoSavingRules(facts)) problems.push_back(label + "saved always and saved only when changed, at once");
    if (facts.defaultValue) {
        const std::string problem = defaultProblem(facts);
        if (!problem.empty()) problems.push_back(label + problem + " (" + cp1251::toUtf8(*facts.defaultValue) + ")");
    }
    return problems;
}

// The ports and the mods build on 1.32, so any of them may differ on a 1.32 name.
bool hasOrigin(const EntryFacts& first, Origin origin) {
    const auto named = [&](Origin o) {
        return std::find(first.origins.begin(), first.origins.end(), o) != first.origins.end();
    };
    return named(origin) || named(Origin::Quake3);
}

bool isFixedLine(const std::string& utf8) {
    for (const char* prefix : {"По умолчанию:", "Диапазон:", "Значения:", "Биты:", "Флаги:"})
        if (utf8.starts_with(prefix)) return true;
    return false;
}

// A line that opens an origin's block is followed by its fixed lines; one that
// only looks like it ("В Quake 3e:") is a misspelt origin, not text.
std::vector<std::string> checkBlockLines(const SourceEntry& entry) {
    std::vector<std::string> problems;
    for (size_t i = 1; i < entry.lines.size(); ++i) {
        const std::string& line = entry.lines[i];
        const bool opens = originBlockHeader(cp1251::fromUtf8(line)).has_value();
        if (opens && (i + 1 == entry.lines.size() || !isFixedLine(entry.lines[i + 1])))
            problems.push_back("'" + line + "' is not followed by the origin's fixed lines");
        if (!opens && line.starts_with("В ") && line.ends_with(":"))
            problems.push_back("'" + line + "' names no known origins (В ORIGIN, ORIGIN:)");
    }
    return problems;
}

}  // namespace

std::vector<std::string> checkBlock(const SourceEntry& block) {
    std::vector<std::string> problems;
    if (!validName(block.name)) problems.push_back("name has characters the lookup cannot show");
    if (block.lines.empty() || !parseFirstLine(block.lines.front()))
        problems.push_back("first line is not 'Kind · Origin, Origin[ · module]' with known words");
    for (const std::string& line : block.lines) {
        if (line.front() == '[' || line.front() == ' ' || line.front() == '\t')
            problems.push_back("line starts with '[' or a blank: " + line);
        if (cp1251::toUtf8(cp1251::fromUtf8(line)) != line)
            problems.push_back("not expressible in Windows-1251: " + line);
        // Players search with "е": a word written with "ё" would not be found.
        if (line.find("ё") != std::string::npos || line.find("Ё") != std::string::npos)
            problems.push_back("'ё' where the search expects 'е': " + line);
    }
    return problems;
}

std::vector<std::string> checkFacts(const SourceEntry& entry) {
    const std::string tip = tipOf(entry);
    const EntryFactsByOrigin all = readEntryFactsByOrigin(tip);
    std::vector<std::string> problems = checkOneBlock(all.first, "");
    std::vector<Origin> withBlock;  // a second block of one origin would never be read
    for (const OriginBlock& block : all.blocks) {
        std::string label = "block 'В";
        for (Origin origin : block.origins) label += " " + originName(origin);
        label += "': ";
        for (const std::string& problem : checkOneBlock(block.facts, label)) problems.push_back(problem);
        for (Origin origin : block.origins) {
            if (!hasOrigin(all.first, origin))
                problems.push_back(label + originName(origin) + " is not an origin of the first line");
            if (std::find(withBlock.begin(), withBlock.end(), origin) != withBlock.end())
                problems.push_back(label + originName(origin) + " already has a block");
            withBlock.push_back(origin);
        }
    }
    for (const std::string& problem : checkBlockLines(entry)) problems.push_back(problem);
    return problems;
}

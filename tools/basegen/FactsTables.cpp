/*
 * Reads tab-separated tables of registered names from a folder and lists those that have no entry
 * in the base. Each .tsv file starts with a header naming its columns, and every later row is
 * checked against the header's width. The name, origin and location of each row are kept for
 * reporting.
 */
#include "FactsTables.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

#include "AsciiCase.h"

namespace {

std::vector<std::string> columnsOf(const std::string& line) {
    std::vector<std::string> columns;
    size_t from = 0;
    for (size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
        columns.push_back(line.substr(from, tab - from));
    // The text after the last tab is always a column, so "a\t\tb" gives "a", "" and "b", and a
    // line without tabs is one column.
    columns.push_back(line.substr(from));
    return columns;
}

void readTable(const std::filesystem::path& path, const std::string& label, std::vector<RegisteredName>& into) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    size_t width = 0;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Drops the CR of a CR LF line end.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> columns = columnsOf(line);
        // number counts every line read, skipped ones included, so where matches the line as an
        // editor shows it.
        const std::string where = label + ":" + std::to_string(number);
        // The first row that is not blank or a comment is the header. Its column count fixes the
        // width of every row after it.
        if (width == 0) {
            if (columns.size() < 3 || columns[0] != "name" || columns[2] != "origin")
                throw std::runtime_error(where + ": expected the header 'name, kind, origin, ...'");
            width = columns.size();
        } else if (columns.size() != width || columns[0].empty()) {
            throw std::runtime_error(where + ": a row needs a name and " + std::to_string(width) + " columns");
        } else {
            into.push_back({columns[0], columns[2], where});
        }
    }
}

}  // namespace

std::vector<RegisteredName> readFactsTables(const std::string& folder) {
    std::vector<std::filesystem::path> tables;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        if (file.path().extension() == ".tsv") tables.push_back(file.path());
    // Sorted because the directory order is unspecified. Rows come out table by table in file-name
    // order.
    std::sort(tables.begin(), tables.end());
    std::vector<RegisteredName> names;
    const std::string label = std::filesystem::path(folder).filename().string();
    for (const auto& table : tables) readTable(table, label + "/" + table.filename().string(), names);
    return names;
}

std::vector<RegisteredName> namesWithoutEntry(const std::vector<RegisteredName>& registered,
                                              const std::vector<SourceEntry>& base) {
    std::set<std::string> described;
    // Names are compared in ASCII upper case, so cg_FOV in a table matches an entry named cg_fov.
    // A name listed twice without an entry is reported twice.
    for (const SourceEntry& e : base) described.insert(ascii::upper(e.name));
    std::vector<RegisteredName> missing;
    for (const RegisteredName& r : registered)
        if (!described.count(ascii::upper(r.name))) missing.push_back(r);
    return missing;
}

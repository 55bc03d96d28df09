/*
 * Reads a source into entries. A "[name]" header opens each entry, the non-empty lines after it
 * belong to it, and an empty line closes it. Any other line where a header is due throws, naming
 * the file and the line number.
 */
#include "SourceFile.h"

#include <fstream>
#include <stdexcept>

std::vector<SourceEntry> readSourceFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<SourceEntry> entries;
    std::string line;
    bool inEntry = false;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) {
            inEntry = false;
        } else if (!inEntry) {
            if (line.size() < 3 || line.front() != '[' || line.back() != ']')
                throw std::runtime_error(path + ":" + std::to_string(number) + ": expected a header, got: " + line);
            // A header followed directly by an empty line gives an entry with no lines.
            entries.push_back({line.substr(1, line.size() - 2), {}, path + ":" + std::to_string(number)});
            inEntry = true;
        } else {
            entries.back().lines.push_back(line);
        }
    }
    return entries;
}

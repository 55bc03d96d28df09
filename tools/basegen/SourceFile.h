#pragma once
// One UTF-8 source of the shipped base: entries of a "[name]" header and
// description lines, separated by empty lines.
#include <string>
#include <vector>

struct SourceEntry {
    std::string name;
    std::vector<std::string> lines;  // UTF-8; the first one says kind and origin
    std::string where;               // "file:line" of the header, for messages
};

std::vector<SourceEntry> readSourceFile(const std::string& path);

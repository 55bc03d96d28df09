#pragma once
// The facts tables beside the base's sources (facts/*.tsv): one row for every
// name an engine or mod registers, read from its source code or documents.
// Every such name must have an entry, so a player's real name is never
// called unknown.
#include <string>
#include <vector>

#include "SourceFile.h"

struct RegisteredName {
    std::string name;
    std::string origin;
    std::string where;  // "facts/q3-132.tsv:12", for messages
};

// Every row of every table of the folder, in file-name order. Lines starting
// with "#" are comments; the first other line names the columns.
std::vector<RegisteredName> readFactsTables(const std::string& folder);

// The registered names that no entry of the base describes (letter case ignored).
std::vector<RegisteredName> namesWithoutEntry(const std::vector<RegisteredName>& registered,
                                              const std::vector<SourceEntry>& base);

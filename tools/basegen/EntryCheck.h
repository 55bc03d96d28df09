#pragma once
// What every entry of the shipped base must satisfy, so that the program and
// a player read it the same way. Each check returns the problems it found.
#include <string>
#include <vector>

#include "SourceFile.h"

// One block of one source, before blocks of the same name are joined.
std::vector<std::string> checkBlock(const SourceEntry& block);
// The joined entry: its fixed lines and the default they must agree with.
std::vector<std::string> checkFacts(const SourceEntry& entry);

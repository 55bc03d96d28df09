#pragma once
#include <string>
#include <vector>

// A list of text lines (Windows-1251 bytes), as the rule lists hold them.
using TStrings = std::vector<std::string>;

#pragma once
// The order of the sorted command list: letter case ignored (the system's
// upper-casing), then the bytes themselves so that equal-looking names
// keep a fixed order.
#include <string>
#include <vector>

void sortNames(std::vector<std::string>& names);

#pragma once
// The order of the sorted command list, as the platform's sorted list box
// sorts: letter case ignored; punctuation and symbols before digits, digits
// before letters, Latin before Cyrillic (Ё after Е); a hyphen or an
// apostrophe does not count, so -attack stands beside attack. Names equal so
// far keep a fixed order by their bytes.
#include <string>
#include <vector>

void sortNames(std::vector<std::string>& names);

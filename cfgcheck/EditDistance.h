#pragma once
// How many single-byte edits (insert, delete, replace, or swap of two
// neighbours) turn one name into another. Written here because neither the
// standard library nor Qt has it; bounded so that the search for a near name
// stays cheap over a whole base.
#include <optional>
#include <string_view>

// The distance when it is at most limit, else nothing.
std::optional<int> editDistanceWithin(std::string_view a, std::string_view b, int limit);

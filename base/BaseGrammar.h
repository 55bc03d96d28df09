#pragma once
// The line classes of the base file, tested in this order.
#include <string>
#include <string_view>

enum class BaseLine {
    Empty,         // ignored
    Header,        // "[" ... "]": starts the next entry
    BrokenHeader,  // "[" without the closing "]" at the very end: dropped
    Description,   // everything else, blanks-only lines too
};

BaseLine classifyLine(std::string_view line);

// The text between the brackets with every blank and tab removed.
std::string headerName(std::string_view headerLine);

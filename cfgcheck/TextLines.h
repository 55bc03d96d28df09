#pragma once
// Line and column of a place in a text whose lines end at CR LF, CR or LF.
#include <cstddef>
#include <string_view>
#include <vector>

class TextLines {
public:
    explicit TextLines(std::string_view text);
    // Both from 1; the column counts bytes.
    int lineOf(std::size_t offset) const;
    int columnOf(std::size_t offset) const;

private:
    std::vector<std::size_t> starts_;
};

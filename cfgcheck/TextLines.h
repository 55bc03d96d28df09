#pragma once
// Line and column of a place in a text whose lines end at CR LF, CR or LF.
#include <cstddef>
#include <string_view>
#include <vector>

class TextLines {
public:
    explicit TextLines(std::string_view text);
    struct Position {
        int line;    // from 1
        int column;  // from 1, in bytes
    };
    Position positionOf(std::size_t offset) const;
    int lineOf(std::size_t offset) const { return positionOf(offset).line; }
    int columnOf(std::size_t offset) const { return positionOf(offset).column; }

private:
    std::vector<std::size_t> starts_;
};

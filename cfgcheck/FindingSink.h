#pragma once
// Collects findings with their line and column in the checked text.
#include <string>
#include <string_view>
#include <vector>

#include "Finding.h"
#include "TextLines.h"

class FindingSink {
public:
    explicit FindingSink(std::string_view text) : lines_(text) {}

    void reserve(std::size_t findings) { findings_.reserve(findings); }

    void add(FindingKind kind, std::size_t offset, std::size_t length, std::string message);
    int lineOf(std::size_t offset) const { return lines_.lineOf(offset); }
    // In text order; several at one place keep the order they came in.
    std::vector<Finding> take();

private:
    TextLines lines_;
    std::vector<Finding> findings_;
};

#include "FindingSink.h"

#include <algorithm>

void FindingSink::add(FindingKind kind, std::size_t offset, std::size_t length, std::string message) {
    findings_.push_back({kind, offset, length, lines_.lineOf(offset), lines_.columnOf(offset), std::move(message)});
}

std::vector<Finding> FindingSink::take() {
    std::stable_sort(findings_.begin(), findings_.end(),
                     [](const Finding& a, const Finding& b) { return a.offset < b.offset; });
    return std::move(findings_);
}

#include "FindingSink.h"

#include <algorithm>

void FindingSink::add(FindingKind kind, std::size_t offset, std::size_t length, std::string message) {
    const TextLines::Position at = lines_.positionOf(offset);
    findings_.push_back({kind, offset, length, at.line, at.column, std::move(message)});
}

std::vector<Finding> FindingSink::take() {
    std::stable_sort(findings_.begin(), findings_.end(),
                     [](const Finding& a, const Finding& b) { return a.offset < b.offset; });
    return std::move(findings_);
}

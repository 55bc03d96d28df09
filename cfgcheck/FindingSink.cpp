/*
 * Records findings as they come, working out line and column from the offset at once, and hands
 * them back sorted by offset.
 */
#include "FindingSink.h"

#include <algorithm>
#include <numeric>

void FindingSink::add(FindingKind kind, std::size_t offset, std::size_t length, std::string message) {
    const TextLines::Position at = lines_.positionOf(offset);
    findings_.push_back({kind, offset, length, at.line, at.column, std::move(message)});
}

std::vector<Finding> FindingSink::take() {
    // Sorting places rather than findings moves each finding once.
    std::vector<std::size_t> order(findings_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [this](std::size_t a, std::size_t b) { return findings_[a].offset < findings_[b].offset; });
    std::vector<Finding> sorted;
    sorted.reserve(order.size());
    for (const std::size_t i : order) sorted.push_back(std::move(findings_[i]));
    // take empties the sink, so a second call without new findings returns nothing.
    findings_.clear();
    return sorted;
}

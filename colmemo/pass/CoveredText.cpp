/*
 * Collects covered ranges in any order and merges them only when needed: add clears the joined
 * flag, and join sorts the ranges and folds together those that overlap or touch.
 */
#include "CoveredText.h"

void TCoveredText::add(int From, int End) {
    if (End <= From) return;
    ranges_.emplace_back(From, End);
    joined_ = false;
}

void TCoveredText::join() {
    if (joined_) return;
    std::sort(ranges_.begin(), ranges_.end());
    auto out = ranges_.begin();
    for (auto it = ranges_.begin() + 1; it != ranges_.end(); ++it) {
        // Touching ranges merge too: (2,5) and (5,8) become (2,8).
        if (it->first <= out->second)
            out->second = std::max(out->second, it->second);
        else
            *++out = *it;
    }
    ranges_.erase(out + 1, ranges_.end());
    joined_ = true;
}

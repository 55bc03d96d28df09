#include "CoveredText.h"

void TCoveredText::Add(int From, int End) {
    if (End <= From) return;
    FRanges.emplace_back(From, End);
    FJoined = false;
}

void TCoveredText::Join() {
    if (FJoined) return;
    std::sort(FRanges.begin(), FRanges.end());
    auto out = FRanges.begin();
    for (auto it = FRanges.begin() + 1; it != FRanges.end(); ++it) {
        if (it->first <= out->second) out->second = std::max(out->second, it->second);
        else *++out = *it;
    }
    FRanges.erase(out + 1, FRanges.end());
    FJoined = true;
}

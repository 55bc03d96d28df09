#pragma once
// A memo stand-in for the rules: its key range and OnDraw array (tests and fuzzer).
#include <span>
#include <vector>

#include "rules/ScanOwner.h"

class TestOwner : public TScanOwner {
public:
    TKeyRange& KeyRange() override { return range; }
    std::span<TKeyDescr> DrawArray() override { return drawArray; }
    const TDrawEvent& OnDraw() const override { return onDraw; }

    TKeyRange range;
    std::vector<TKeyDescr> drawArray;
    TDrawEvent onDraw;
};

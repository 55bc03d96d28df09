#pragma once
// A memo stand-in for the rules: its key range and OnDraw array (tests and fuzzer).
#include <span>
#include <vector>

#include "rules/ScanOwner.h"

class TestOwner : public TScanOwner {
public:
    TKeyRange& keyRange() override { return range; }
    std::span<TKeyDescr> drawArray() override { return drawBuffer; }
    const TDrawEvent& OnDraw() const override { return onDraw; }

    TKeyRange range;
    std::vector<TKeyDescr> drawBuffer;
    TDrawEvent onDraw;
};

#pragma once
#include <functional>
#include <span>

#include "keys/KeyDescr.h"
#include "keys/KeyRange.h"

class TColorRule;

// OnDraw: the handler fills A from element 0 with spans whose positions are
// offsets from FromPos and sets ItemsCount to the number filled.
using TDrawEvent =
    std::function<void(TColorRule& Sender, const char* FromPos, std::span<TKeyDescr> A, int& ItemsCount)>;

// What the rules need from the memo that owns their rule set: its key range
// and the OnDraw hand-off. The memo implements it.
class TScanOwner {
public:
    virtual TKeyRange& keyRange() = 0;
    // FDrawArray: ColorLimMax records, empty while ColorLimMax <= 0.
    virtual std::span<TKeyDescr> drawArray() = 0;
    // Empty when no handler is assigned.
    virtual const TDrawEvent& OnDraw() const = 0;

protected:
    ~TScanOwner() = default;
};

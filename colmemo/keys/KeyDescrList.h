#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "KeyDescr.h"
#include "KeyRange.h"

// The memo's key records, reused from pass to pass: the list only grows.
class TKeyDescrList {
public:
    explicit TKeyDescrList(int capacity = 0);

    int Count() const { return static_cast<int>(items_.size()); }
    TKeyDescr& operator[](int index) { return items_[index]; }
    const TKeyDescr& operator[](int index) const { return items_[index]; }
    std::span<const TKeyDescr> first(int count) const { return {items_.data(), static_cast<std::size_t>(count)}; }

    // The record at slot index; when the list is too short a new record is
    // appended and that one is returned, so writing never runs past the end.
    TKeyDescr& slot(int index);

private:
    std::vector<TKeyDescr> items_;
};

// Writes every field of key into slot index, notes it in range (when given)
// and returns the next free slot.
int putKey(TKeyDescrList& list, int index, const TKeyDescr& key, TKeyRange* range);
// Marks slot index as holding no span; the slot stays free for the next key.
void dropKey(TKeyDescrList& list, int index, std::uint8_t zOrder);

/*
 * Implements the grow-only key list and its two writers: putKey fills a slot and widens the pass's
 * key range, and dropKey blanks a slot without touching the range.
 */
#include "KeyDescrList.h"

TKeyDescrList::TKeyDescrList(int capacity) {
    if (capacity > 0) items_.reserve(capacity);
}

TKeyDescr& TKeyDescrList::slot(int index) {
    // An index at or past the end appends exactly one default record and returns that record.
    if (Count() <= index) return items_.emplace_back();
    return items_[index];
}

int putKey(TKeyDescrList& list, int index, const TKeyDescr& key, TKeyRange* range) {
    list.slot(index) = key;
    if (range) range->note(key.BegPos, key.EndPos);
    return index + 1;
}

void dropKey(TKeyDescrList& list, int index, std::uint8_t zOrder) {
    TKeyDescr& slot = list.slot(index);
    slot.ZOrder = zOrder;
    slot.BegPos = TKeyDescr::NoSpan;
}

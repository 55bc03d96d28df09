#include "KeyDescrList.h"

TKeyDescrList::TKeyDescrList(int capacity) {
    if (capacity > 0) FItems.reserve(capacity);
}

TKeyDescr& TKeyDescrList::Slot(int index) {
    if (Count() <= index) return FItems.emplace_back();
    return FItems[index];
}

int PutKey(TKeyDescrList& list, int index, const TKeyDescr& key, TKeyRange* range) {
    list.Slot(index) = key;
    if (range) range->Note(key.BegPos, key.EndPos);
    return index + 1;
}

void DropKey(TKeyDescrList& list, int index, std::uint8_t zOrder) {
    TKeyDescr& slot = list.Slot(index);
    slot.ZOrder = zOrder;
    slot.BegPos = TKeyDescr::NoSpan;
}

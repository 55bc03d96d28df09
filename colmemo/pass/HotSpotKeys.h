#pragma once
#include "HotSpot.h"
#include "keys/KeyDescrList.h"
#include "keys/KeyRange.h"

// Keys of the hot spots in the scanned text (FromPos up to the zero at
// TextStart + Limit): a marker key on each marker and a text key between them.
// An opening marker without a closing one ends the search. Returns the next
// free slot.
int FindHotSpots(const THotSpot& HotSpot, int Index, const char* TextStart, const char* FromPos, int Limit,
                 TKeyDescrList& KeyList, TKeyRange& Range);

#pragma once
#include "Colors.h"
#include "keys/KeyDescrList.h"
#include "keys/KeyRange.h"

// One key per tab from FromPos up to the zero that ends the scanned text, in
// the memo's background colour, so the edit control keeps drawing its tabs.
// Returns the next free slot.
int FindTabs(int Index, const char* TextStart, const char* FromPos, TColor Background, TKeyDescrList& KeyList,
             TKeyRange& Range);

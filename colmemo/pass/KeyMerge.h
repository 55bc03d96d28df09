#pragma once
#include <cstdint>
#include <vector>

#include "Colors.h"
#include "keys/KeyDescrList.h"
#include "keys/KeyRange.h"

// The merge of one colour pass: every key is written into a cell per
// character (the higher ZOrder wins, the later key on equal ZOrder), then the
// list is overwritten from slot 0 with the runs of equal cells, in text order.
class TKeyMerge {
public:
    struct TCell {
        TColor Color;
        std::uint8_t ZOrder;
        std::uint8_t IsKeyword;
        std::uint8_t Written;
    };

    // Returns the number of runs; without a key in range the list is left
    // with none. The cell buffer only grows.
    int merge(TKeyDescrList& keys, const TKeyRange& range);

    int cellCount() const { return static_cast<int>(FCells.size()); }

private:
    void writeCells(const TKeyDescrList& keys, int keyMin, int span);
    int storeRuns(TKeyDescrList& keys, int keyMin, int span) const;

    std::vector<TCell> FCells;
};

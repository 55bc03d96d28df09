#pragma once

// Smallest BegPos and largest EndPos of the records written in one pass;
// -1 while none has been written.
struct TKeyRange {
    int FKeyMin = -1;
    int FKeyMax = -1;

    void reset() { FKeyMin = FKeyMax = -1; }
    void note(int begPos, int endPos) {
        if (FKeyMin == -1 || FKeyMin > begPos) FKeyMin = begPos;
        if (FKeyMax == -1 || FKeyMax < endPos) FKeyMax = endPos;
    }
};

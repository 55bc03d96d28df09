#pragma once
#include "Colors.h"
#include "KeyDrawingType.h"
#include "Strings.h"

// What a rule's last compilation was made from. While the rule's lists and
// compile settings still equal it (and no writer has compiled since), that
// compilation is what compiling again would give, so it is kept.
struct TCompileInputs {
    TKeyDrawingType DrawingType = dtBeginEnd;
    bool KeyCase = false;
    TColor DefKeyColor = 0;
    TStrings Keywords, KeyBegEndLst, KeyLineEndLst;
};

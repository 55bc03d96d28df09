#pragma once
// How far the glyphs of a font reach past the box of their line, above and
// below: an underscore may sit below the font's descent, an accent above its
// ascent. A paint of one line's box then shows a piece of its neighbours'
// glyphs too, as the edit control's own paint does.
#include <QFont>

struct TGlyphReach {
    int above = 0;  // pixels
    int below = 0;
};

class TGlyphReaches {
public:
    // Measured again only when the font or the line height changed.
    TGlyphReach of(const QFont& font, int lineHeight);

private:
    QFont font_;
    int lineHeight_ = -1;
    TGlyphReach reach_;
};

#pragma once
// The edit control's text colour is transparent, so that every glyph is drawn
// once: this draws the visible text that no colour run drew and that is not
// selected, in the font colour.
#include <QRect>

#include "Colors.h"

class EditPositions;
class QPainter;
class QPlainTextEdit;
class TCoveredText;

class TPlainTextPainter {
public:
    TPlainTextPainter(const QPlainTextEdit& Memo, EditPositions& Positions, QPainter& Canvas);

    // Lines that reach into Painted; Covered gets the selection added.
    void draw(TColor FontColor, QRect Painted, TCoveredText& Covered);

private:
    const QPlainTextEdit& FMemo;
    EditPositions& positions_;
    QPainter& FCanvas;
};

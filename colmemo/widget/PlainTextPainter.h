#pragma once
// The edit control's text colour is transparent, so that every glyph is drawn
// once: this draws the painted text that no colour run drew and that is not
// selected, in the font colour.
#include <vector>

#include "Colors.h"

class QPainter;
class QPlainTextEdit;
class TCoveredText;
struct TPaintedLine;

class TPlainTextPainter {
public:
    TPlainTextPainter(const QPlainTextEdit& Memo, QPainter& Canvas);

    // Covered gets the selection added.
    void draw(TColor FontColor, const std::vector<TPaintedLine>& Lines, TCoveredText& Covered);

private:
    const QPlainTextEdit& FMemo;
    QPainter& FCanvas;
};

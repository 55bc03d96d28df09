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
    TPlainTextPainter(const QPlainTextEdit& memo, QPainter& canvas);

    // The selection is added to covered.
    void draw(TColor fontColor, const std::vector<TPaintedLine>& lines, TCoveredText& covered);

private:
    const QPlainTextEdit& memo_;
    QPainter& canvas_;
};

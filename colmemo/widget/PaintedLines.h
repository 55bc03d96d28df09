#pragma once
// The lines one paint reaches, top to bottom, each with the stretch of its
// characters that reaches into the painted rectangle. Everything a paint
// draws is looked for there, so its cost follows what is visible, not the
// length of the lines.
#include <QRect>
#include <QTextLine>
#include <vector>

#include "EditPositions.h"
#include "GlyphReach.h"

class QPainter;
class QPlainTextEdit;
class TShapedLine;
class TShapedLines;

struct TPaintedLine {
    EditPositions::Place place;  // its block and where its layout sits
    QTextLine line;
    const TShapedLine* shaped;  // kept glyphs, or none: then its layout is asked
    int top;                    // viewport y
    int start;                  // index of its first character
    int end;                    // index after its last character, line break excluded
    int last;                   // index of its last character, line break (or the text's end) included
    // Characters from..to (to excluded) can show in the painted rectangle.
    int from;
    int to;
    // The edit control draws a selection on it (and clips its glyphs to the
    // line's box there), or formats of its own, or text being composed.
    bool selected;
    bool formatted;

    // The glyphs of columns first..last (last excluded) with the painter's
    // pen, clipped as the edit control clips its own.
    void drawGlyphs(QPainter& canvas, int first, int last) const;
};

class TPaintedLines {
public:
    // Glyphs may reach past their own cells by overhang pixels, and past their
    // line's box by reach: a line is painted where its glyphs may show.
    void find(const QPlainTextEdit& memo, EditPositions& positions, TShapedLines& shaped, QRect painted, qreal overhang,
              TGlyphReach reach);
    const std::vector<TPaintedLine>& lines() const { return lines_; }

private:
    std::vector<TPaintedLine> lines_;
};

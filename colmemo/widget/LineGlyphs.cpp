#include "LineGlyphs.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

#include "LayoutColumns.h"

namespace {

// The painter draws a run's underline from the point it is given: that must
// be the run's first glyph, not the line's origin.
void drawDecoratedRun(QPainter& Canvas, QPointF Origin, QGlyphRun Glyphs) {
    QList<QPointF> positions = Glyphs.positions();
    const QPointF first = positions.value(0);
    for (QPointF& p : positions) p -= first;
    Glyphs.setPositions(positions);
    Canvas.drawGlyphRun(Origin + first, Glyphs);
}

// From..End in the layout's own positions.
void drawLayoutRange(QPainter& Canvas, const QTextLine& Line, QPointF Origin, int From, int End) {
    if (End <= From) return;
    for (const QGlyphRun& glyphs : Line.glyphRuns(From, End - From)) drawGlyphRun(Canvas, Origin, glyphs);
}

}  // namespace

void drawGlyphRun(QPainter& Canvas, QPointF Origin, const QGlyphRun& Glyphs) {
    if (Glyphs.underline() || Glyphs.overline() || Glyphs.strikeOut())
        drawDecoratedRun(Canvas, Origin, Glyphs);
    else
        Canvas.drawGlyphRun(Origin, Glyphs);
}

void drawLineGlyphs(QPainter& Canvas, const QTextLayout& Layout, const QTextLine& Line, QPointF Origin, int First,
                    int Last) {
    // Columns before a composition are layout positions as they stand; from it on they move along.
    const int split = Layout.preeditAreaText().isEmpty() ? Last : Layout.preeditAreaPosition();
    if (First < split) drawLayoutRange(Canvas, Line, Origin, First, std::min(Last, split));
    if (Last > split)
        drawLayoutRange(Canvas, Line, Origin, layoutStart(Layout, std::max(First, split)), layoutEnd(Layout, Last));
}

void drawComposedGlyphs(QPainter& Canvas, const QTextLayout& Layout, const QTextLine& Line, QPointF Origin) {
    const int at = Layout.preeditAreaPosition();
    drawLayoutRange(Canvas, Line, Origin, at, at + int(Layout.preeditAreaText().size()));
}

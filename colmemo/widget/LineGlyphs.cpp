#include "LineGlyphs.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

#include "LayoutColumns.h"

namespace {

// The painter draws a run's underline from the point it is given: that must
// be the run's first glyph, not the line's origin.
void drawDecoratedRun(QPainter& canvas, QPointF origin, QGlyphRun glyphs) {
    QList<QPointF> positions = glyphs.positions();
    const QPointF first = positions.value(0);
    for (QPointF& p : positions) p -= first;
    glyphs.setPositions(positions);
    canvas.drawGlyphRun(origin + first, glyphs);
}

// Columns from..end, in the layout's own positions.
void drawLayoutRange(QPainter& canvas, const QTextLine& line, QPointF origin, int from, int end) {
    if (end <= from) return;
    for (const QGlyphRun& glyphs : line.glyphRuns(from, end - from)) drawGlyphRun(canvas, origin, glyphs);
}

}  // namespace

void drawGlyphRun(QPainter& canvas, QPointF origin, const QGlyphRun& glyphs) {
    if (glyphs.underline() || glyphs.overline() || glyphs.strikeOut())
        drawDecoratedRun(canvas, origin, glyphs);
    else
        canvas.drawGlyphRun(origin, glyphs);
}

void drawLineGlyphs(QPainter& canvas, const QTextLayout& layout, const QTextLine& line, QPointF origin, int first,
                    int last) {
    // Columns before a composition are layout positions as they stand; from it on they move along.
    const int split = layout.preeditAreaText().isEmpty() ? last : layout.preeditAreaPosition();
    if (first < split) drawLayoutRange(canvas, line, origin, first, std::min(last, split));
    if (last > split)
        drawLayoutRange(canvas, line, origin, layoutStart(layout, std::max(first, split)), layoutEnd(layout, last));
}

void drawComposedGlyphs(QPainter& canvas, const QTextLayout& layout, const QTextLine& line, QPointF origin) {
    const int at = layout.preeditAreaPosition();
    drawLayoutRange(canvas, line, origin, at, at + int(layout.preeditAreaText().size()));
}

#include "LineGlyphs.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

void drawLineGlyphs(QPainter& Canvas, const QTextLine& Line, QPointF Origin, int First, int Last) {
    for (const QGlyphRun& glyphs : Line.glyphRuns(First, Last - First)) Canvas.drawGlyphRun(Origin, glyphs);
}

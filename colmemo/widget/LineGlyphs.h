#pragma once
// Glyphs of one laid-out line, drawn with the painter's pen as the edit
// control's own at the places it laid them.
#include <QPointF>

class QGlyphRun;
class QPainter;
class QTextLayout;
class QTextLine;

// One run of glyphs at its positions from origin, decorations included.
void drawGlyphRun(QPainter& canvas, QPointF origin, const QGlyphRun& glyphs);
// The characters in columns first..last (last excluded); text an input method
// is composing in between is left out.
void drawLineGlyphs(QPainter& canvas, const QTextLayout& layout, const QTextLine& line, QPointF origin, int first,
                    int last);
// The text an input method is composing, if any.
void drawComposedGlyphs(QPainter& canvas, const QTextLayout& layout, const QTextLine& line, QPointF origin);

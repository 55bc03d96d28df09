#pragma once
// Glyphs of one laid-out line, drawn with the painter's pen as the edit
// control's own at the places it laid them.
#include <QPointF>

class QGlyphRun;
class QPainter;
class QTextLayout;
class QTextLine;

// One run of glyphs at its positions from Origin, decorations included.
void drawGlyphRun(QPainter& Canvas, QPointF Origin, const QGlyphRun& Glyphs);
// The characters in columns First..Last (Last excluded); text an input method
// is composing in between is left out.
void drawLineGlyphs(QPainter& Canvas, const QTextLayout& Layout, const QTextLine& Line, QPointF Origin, int First,
                    int Last);
// The text an input method is composing, if any.
void drawComposedGlyphs(QPainter& Canvas, const QTextLayout& Layout, const QTextLine& Line, QPointF Origin);

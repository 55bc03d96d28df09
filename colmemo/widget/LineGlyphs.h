#pragma once
// Columns first..last (last excluded) of one laid-out line, drawn with the
// painter's pen as the edit control's own glyphs at the places it laid them.
#include <QPointF>

class QPainter;
class QTextLine;

void drawLineGlyphs(QPainter& Canvas, const QTextLine& Line, QPointF Origin, int First, int Last);

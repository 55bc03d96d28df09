/*
 * Draws in the font colour the painted characters of each line that no colour run drew and that
 * are not selected, then any input-method composition on top.
 */
#include "PlainTextPainter.h"

#include <QPainter>
#include <QPlainTextEdit>

#include "EditQueries.h"
#include "LineGlyphs.h"
#include "PaintedLines.h"
#include "QtColor.h"
#include "pass/CoveredText.h"

TPlainTextPainter::TPlainTextPainter(const QPlainTextEdit& memo, QPainter& canvas) : memo_(memo), canvas_(canvas) {}

void TPlainTextPainter::draw(TColor fontColor, const std::vector<TPaintedLine>& lines, TCoveredText& covered) {
    const int selStart = edit::selStart(memo_);
    // Counting the selection as covered leaves its glyphs to the edit control, which draws them
    // selected.
    covered.add(selStart, selStart + edit::selLength(memo_));
    canvas_.setPen(toQColor(fontColor));
    for (const TPaintedLine& l : lines) {
        covered.forEachGap(l.from, l.to,
                           [&](int from, int end) { l.drawGlyphs(canvas_, from - l.start, end - l.start); });
        drawComposedGlyphs(canvas_, *l.place.block.layout(), l.line, l.place.origin);
    }
}

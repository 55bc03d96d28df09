#include "PlainTextPainter.h"

#include <QPainter>
#include <QPlainTextEdit>

#include "EditQueries.h"
#include "LineGlyphs.h"
#include "PaintedLines.h"
#include "QtColor.h"
#include "pass/CoveredText.h"

TPlainTextPainter::TPlainTextPainter(const QPlainTextEdit& Memo, QPainter& Canvas) : FMemo(Memo), FCanvas(Canvas) {}

void TPlainTextPainter::draw(TColor FontColor, const std::vector<TPaintedLine>& Lines, TCoveredText& Covered) {
    const int selStart = edit::selStart(FMemo);
    Covered.add(selStart, selStart + edit::selLength(FMemo));
    FCanvas.setPen(toQColor(FontColor));
    for (const TPaintedLine& l : Lines) {
        Covered.forEachGap(l.from, l.to,
                           [&](int from, int end) { l.drawGlyphs(FCanvas, from - l.start, end - l.start); });
        drawComposedGlyphs(FCanvas, *l.place.block.layout(), l.line, l.place.origin);
    }
}

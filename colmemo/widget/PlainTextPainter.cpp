#include "PlainTextPainter.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QTextLayout>

#include "EditPositions.h"
#include "EditQueries.h"
#include "LineGlyphs.h"
#include "QtColor.h"
#include "pass/CoveredText.h"

TPlainTextPainter::TPlainTextPainter(const QPlainTextEdit& Memo, EditPositions& Positions, QPainter& Canvas)
    : FMemo(Memo), positions_(Positions), FCanvas(Canvas) {}

void TPlainTextPainter::draw(TColor FontColor, QRect Painted, TCoveredText& Covered) {
    const int selStart = edit::selStart(FMemo);
    Covered.add(selStart, selStart + edit::selLength(FMemo));
    FCanvas.setPen(toQColor(FontColor));
    const int height = edit::lineHeight(FMemo);
    for (int n = edit::firstVisibleLine(FMemo);; ++n) {
        const int start = edit::lineIndex(FMemo, n);
        if (start < 0) return;
        const EditPositions::Place place = positions_.place(start);
        const QTextLayout& layout = *place.block.layout();
        if (layout.lineCount() == 0) return;      // below what the edit control laid out for this paint
        const QTextLine line = layout.lineAt(0);  // no wrap: one line a block
        const int top = qRound(place.origin.y() + line.y());
        if (top > Painted.bottom()) return;
        if (top + height <= Painted.top()) continue;
        Covered.forEachGap(start, start + place.block.length() - 1, [&](int from, int end) {
            drawLineGlyphs(FCanvas, layout, line, place.origin, from - start, end - start);
        });
        drawComposedGlyphs(FCanvas, layout, line, place.origin);
    }
}

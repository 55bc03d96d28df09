#include "PlainTextPainter.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QTextLayout>

#include "pass/CoveredText.h"
#include "EditPositions.h"
#include "EditQueries.h"
#include "LineGlyphs.h"
#include "QtColor.h"

TPlainTextPainter::TPlainTextPainter(const QPlainTextEdit& Memo, EditPositions& Positions, QPainter& Canvas)
    : FMemo(Memo), FPositions(Positions), FCanvas(Canvas) {}

void TPlainTextPainter::Draw(TColor FontColor, QRect Painted, TCoveredText& Covered) {
    const int selStart = edit::selStart(FMemo);
    Covered.Add(selStart, selStart + edit::selLength(FMemo));
    FCanvas.setPen(toQColor(FontColor));
    const int height = edit::lineHeight(FMemo);
    for (int n = edit::firstVisibleLine(FMemo);; ++n) {
        const int start = edit::lineIndex(FMemo, n);
        if (start < 0) return;
        const EditPositions::Place place = FPositions.place(start);
        const QTextLayout* layout = place.block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const int top = qRound(place.origin.y() + line.y());
            if (top > Painted.bottom()) return;
            if (top + height <= Painted.top()) continue;
            const int first = start + line.textStart();
            Covered.ForEachGap(first, first + line.textLength(), [&](int from, int end) {
                drawLineGlyphs(FCanvas, line, place.origin, from - start, end - start);
            });
        }
    }
}

#include "RunPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextLayout>

#include "EditPositions.h"
#include "EditQueries.h"
#include "LayoutColumns.h"
#include "LineGlyphs.h"
#include "QtColor.h"
#include "QtText.h"
#include "SavedCanvas.h"
#include "pass/CoveredText.h"
#include "pass/TabKeys.h"

TRunPainter::TRunPainter(const QPlainTextEdit& Memo, EditPositions& Positions, QPainter& Canvas, const char* Text,
                         const Settings& S, TCoveredText& Drawn)
    : FMemo(Memo), positions_(Positions), FCanvas(Canvas), FText(Text), settings_(S), drawn_(Drawn) {}

void TRunPainter::drawRuns(const TKeyDescrList& Runs) {
    for (int i = 0; i < Runs.Count() && Runs[i].BegPos != TKeyDescr::NoSpan; ++i) {
        const TKeyDescr& run = Runs[i];
        // The selection and tabs stay with the edit control.
        if (run.EndPos == TKeyDescr::NoSpan || run.ZOrder >= zorder::Selection) continue;
        drawRun(run, positions_.lineTop(run.BegPos));
    }
}

void TRunPainter::drawRun(const TKeyDescr& Run, int BegY) {
    FCanvas.setPen(toQColor(Run.Color));
    const int endY = positions_.lineTop(Run.EndPos);
    if (endY > BegY)
        drawMultiLine(Run, endY);
    else
        drawSingleLine(Run);
}

void TRunPainter::drawSingleLine(const TKeyDescr& Run) {
    if (Run.IsKeyword && *settings_.OnDrawKey) return drawKeyword(Run);
    if (Run.ZOrder == zorder::HotSpotMarker) return drawPiece(Run.BegPos, Run.EndPos, Run.Color);
    drawPiece(Run.BegPos, Run.EndPos, {}, Run.ZOrder == zorder::HotSpotText && settings_.Underlined);
}

void TRunPainter::drawKeyword(const TKeyDescr& Run) {
    const std::string key(FText + Run.BegPos, FText + pieceEnd(Run.BegPos, Run.EndPos));
    const QPoint at = positions_.posFromChar(Run.BegPos);
    const int width = qRound(QFontMetricsF(FCanvas.font()).horizontalAdvance(toQString(key)));
    const TSavedCanvas saved(FCanvas);
    // The handler draws over the key's plain text, as over the edit control's.
    FCanvas.setPen(toQColor(settings_.FontColor));
    drawPiece(Run.BegPos, Run.EndPos);
    FCanvas.setPen(toQColor(Run.Color));
    FCanvas.setBackground(toQColor(settings_.Background));
    (*settings_.OnDrawKey)(FCanvas, key, QRect(at.x(), at.y(), width, settings_.LineHeight), settings_.FontColor);
}

void TRunPainter::drawMultiLine(const TKeyDescr& Run, int EndY) {
    int line = edit::lineFromChar(FMemo, Run.BegPos);
    int ls = edit::lineIndex(FMemo, line);
    drawPiece(Run.BegPos, ls + edit::lineLength(FMemo, ls) - 1);
    // Middle lines whole; lines above the client area are passed over, so a
    // span that began there still colours its visible lines.
    for (++line; (ls = edit::lineIndex(FMemo, line)) >= 0; ++line) {
        const int y = positions_.lineTop(ls);
        if (y >= EndY) break;
        if (y >= 0) drawPiece(ls, ls + edit::lineLength(FMemo, ls) - 1);
    }
    if (ls >= 0) drawPiece(ls, Run.EndPos);
}

void TRunPainter::drawPiece(int From, int To, std::optional<TColor> Block, bool Underline) {
    const int end = pieceEnd(From, To);
    if (end <= From) return;
    const EditPositions::Place place = positions_.place(From);
    const QTextLayout& layout = *place.block.layout();
    const int first = place.column;
    const int last = first + (end - From);  // one past the piece
    const int start = layoutStart(layout, first);
    const QTextLine line = layout.lineForTextPosition(start);
    if (!line.isValid()) return;
    const QPointF& origin = place.origin;
    const QPointF at(origin.x() + line.cursorToX(start), origin.y() + line.y());
    const int top = qRound(at.y());
    if (top >= settings_.Painted.bottom() + 1 || top + settings_.LineHeight <= settings_.Painted.top()) return;
    const int left = qRound(at.x()), right = qRound(origin.x() + line.cursorToX(layoutEnd(layout, last)));
    if (Block) FCanvas.fillRect(left, top, right - left, settings_.LineHeight, toQColor(*Block));
    drawLineGlyphs(FCanvas, layout, line, origin, first, last);
    drawn_.add(From, end);
    if (Underline) {
        const QFontMetricsF metrics(FCanvas.font());
        const qreal baseline = origin.y() + line.y() + line.ascent();
        FCanvas.fillRect(QRectF(left, baseline + metrics.underlinePos(), right - left, metrics.lineWidth()),
                         FCanvas.pen().color());
    }
}

// One past the piece's last drawn character.
int TRunPainter::pieceEnd(int From, int To) const {
    int end = From;
    while (end <= To && FText[end] != 0) ++end;
    while (end > From && (FText[end - 1] == '\r' || FText[end - 1] == '\n')) --end;
    return end;
}

#include "RunPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cstring>

#include "EditPositions.h"
#include "LayoutColumns.h"
#include "QtColor.h"
#include "QtText.h"
#include "SavedCanvas.h"
#include "pass/CoveredText.h"

TRunPainter::TRunPainter(EditPositions& Positions, QPainter& Canvas, const char* Text, const Settings& S,
                         TCoveredText& Drawn)
    : positions_(Positions), FCanvas(Canvas), FText(Text), settings_(S), drawn_(Drawn) {}

void TRunPainter::drawRuns(std::span<const TKeyDescr> Runs, const std::vector<TPaintedLine>& Lines) {
    for (const TPaintedLine& line : Lines) {
        // Runs are in text order and apart, so their ends ascend too.
        auto run =
            std::partition_point(Runs.begin(), Runs.end(), [&](const TKeyDescr& r) { return r.EndPos < line.from; });
        for (; run != Runs.end() && run->BegPos < line.to; ++run) drawRun(*run, line);
    }
}

void TRunPainter::drawRun(const TKeyDescr& Run, const TPaintedLine& Line) {
    // The selection and tabs stay with the edit control.
    if (Run.ZOrder >= zorder::Selection) return;
    FCanvas.setPen(toQColor(Run.Color));
    if (Run.BegPos >= Line.start && Run.EndPos <= Line.last) return drawSingleLine(Run, Line);
    // A run over several lines: this line's part, in its colour alone.
    drawPiece(Line, std::max(Run.BegPos, Line.start), std::min(Run.EndPos, Line.last));
}

void TRunPainter::drawSingleLine(const TKeyDescr& Run, const TPaintedLine& Line) {
    if (Run.IsKeyword && *settings_.OnDrawKey) return drawKeyword(Run, Line);
    if (Run.ZOrder == zorder::HotSpotMarker) return drawPiece(Line, Run.BegPos, Run.EndPos, Run.Color);
    drawPiece(Line, Run.BegPos, Run.EndPos, {}, Run.ZOrder == zorder::HotSpotText && settings_.Underlined);
}

void TRunPainter::drawKeyword(const TKeyDescr& Run, const TPaintedLine& Line) {
    const std::string key(FText + Run.BegPos, FText + pieceEnd(Run.BegPos, Run.EndPos));
    const QPoint at = positions_.posFromChar(Run.BegPos);
    const int width = qRound(QFontMetricsF(FCanvas.font()).horizontalAdvance(toQString(key)));
    const TSavedCanvas saved(FCanvas);
    // The handler draws over the key's plain text, as over the edit control's.
    FCanvas.setPen(toQColor(settings_.FontColor));
    drawPiece(Line, Run.BegPos, Run.EndPos);
    FCanvas.setPen(toQColor(Run.Color));
    FCanvas.setBackground(toQColor(settings_.Background));
    (*settings_.OnDrawKey)(FCanvas, key, QRect(at.x(), at.y(), width, settings_.LineHeight), settings_.FontColor);
}

void TRunPainter::drawPiece(const TPaintedLine& Line, int From, int To, std::optional<TColor> Block, bool Underline) {
    const int from = std::max(From, Line.from), end = std::min(pieceEnd(From, To), Line.to);
    if (end <= from) return;
    const int first = from - Line.start, last = end - Line.start;  // columns, last excluded
    drawn_.add(from, end);
    if (!Block && !Underline) return Line.drawGlyphs(FCanvas, first, last);
    const QRect cells = cellsOf(Line, first, last);
    if (Block) FCanvas.fillRect(cells, toQColor(*Block));
    Line.drawGlyphs(FCanvas, first, last);
    if (!Underline) return;
    const QFontMetricsF metrics(FCanvas.font());
    const qreal baseline = Line.place.origin.y() + Line.line.y() + Line.line.ascent();
    FCanvas.fillRect(QRectF(cells.left(), baseline + metrics.underlinePos(), cells.width(), metrics.lineWidth()),
                     FCanvas.pen().color());
}

// Columns First..Last (Last excluded) of Line, one line high.
QRect TRunPainter::cellsOf(const TPaintedLine& Line, int First, int Last) const {
    const QTextLayout& layout = *Line.place.block.layout();
    const qreal x = Line.place.origin.x();
    const int left = qRound(x + Line.line.cursorToX(layoutStart(layout, First)));
    const int right = qRound(x + Line.line.cursorToX(layoutEnd(layout, Last)));
    return {left, Line.top, right - left, settings_.LineHeight};
}

// One past the piece's last drawn character.
int TRunPainter::pieceEnd(int From, int To) const {
    const void* zero = std::memchr(FText + From, 0, std::max(To + 1 - From, 0));
    int end = zero ? int(static_cast<const char*>(zero) - FText) : To + 1;
    while (end > From && (FText[end - 1] == '\r' || FText[end - 1] == '\n')) --end;
    return end;
}

/*
 * Turns a colour pass's runs into glyphs: drawRuns finds, line by line, the runs meeting the
 * painted stretch, and drawRun routes each to a multi-line part, a keyword handler, a marker block
 * or a plain piece. drawPiece clips every piece to the stretch, records it in the shared covered
 * set, then draws the edit control's glyphs with the pen already set.
 */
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

TRunPainter::TRunPainter(EditPositions& positions, QPainter& canvas, const char* text, const Settings& settings,
                         TCoveredText& drawn)
    : positions_(positions), canvas_(canvas), text_(text), settings_(settings), drawn_(drawn) {}

void TRunPainter::drawRuns(std::span<const TKeyDescr> runs, const std::vector<TPaintedLine>& lines) {
    for (const TPaintedLine& line : lines) {
        // The runs are in text order and apart, so their ends ascend too.
        auto run =
            std::partition_point(runs.begin(), runs.end(), [&](const TKeyDescr& r) { return r.EndPos < line.from; });
        // A run ending exactly at line.from is still taken, since EndPos is the run's last
        // character, not one past it.
        for (; run != runs.end() && run->BegPos < line.to; ++run) drawRun(*run, line);
    }
}

void TRunPainter::drawRun(const TKeyDescr& run, const TPaintedLine& line) {
    // The selection and tabs stay with the edit control.
    if (run.ZOrder >= zorder::Selection) return;
    canvas_.setPen(toQColor(run.Color));
    // The run fits the line, its break included: a run 10..14 on a line with start 8 and last 15
    // goes here.
    if (run.BegPos >= line.start && run.EndPos <= line.last) return drawSingleLine(run, line);
    // A run over several lines: this line's part, in its colour alone.
    drawPiece(line, std::max(run.BegPos, line.start), std::min(run.EndPos, line.last));
}

void TRunPainter::drawSingleLine(const TKeyDescr& run, const TPaintedLine& line) {
    // Tests whether the handler holds a target; OnDrawKey itself must point at a handler object.
    if (run.IsKeyword && *settings_.OnDrawKey) return drawKeyword(run, line);
    if (run.ZOrder == zorder::HotSpotMarker) return drawPiece(line, run.BegPos, run.EndPos, run.Color);
    drawPiece(line, run.BegPos, run.EndPos, {}, run.ZOrder == zorder::HotSpotText && settings_.Underlined);
}

void TRunPainter::drawKeyword(const TKeyDescr& run, const TPaintedLine& line) {
    // The key stops at the text's first zero and before any trailing line break, as pieceEnd
    // decides.
    const std::string key(text_ + run.BegPos, text_ + pieceEnd(run.BegPos, run.EndPos));
    const QPoint at = positions_.posFromChar(run.BegPos);
    const int width = qRound(QFontMetricsF(canvas_.font()).horizontalAdvance(toQString(key)));
    const TSavedCanvas saved(canvas_);
    // The handler draws over the key's plain text, as over the edit control's.
    canvas_.setPen(toQColor(settings_.FontColor));
    drawPiece(line, run.BegPos, run.EndPos);
    canvas_.setPen(toQColor(run.Color));
    canvas_.setBackground(toQColor(settings_.Background));
    (*settings_.OnDrawKey)(canvas_, key, QRect(at.x(), at.y(), width, settings_.LineHeight), settings_.FontColor);
}

void TRunPainter::drawPiece(const TPaintedLine& line, int from, int to, std::optional<TColor> block, bool underline) {
    // For run 10..14, pieceEnd gives 15; with a stretch 12..20 on a line starting at 8, start is
    // 12, end 15, columns 4..7.
    const int start = std::max(from, line.from), end = std::min(pieceEnd(from, to), line.to);
    if (end <= start) return;
    const int first = start - line.start, last = end - line.start;  // columns, last excluded
    // Recorded even when only glyphs follow, so the plain-text pass skips these characters.
    drawn_.add(start, end);
    if (!block && !underline) return line.drawGlyphs(canvas_, first, last);
    const QRect cells = cellsOf(line, first, last);
    if (block) canvas_.fillRect(cells, toQColor(*block));
    line.drawGlyphs(canvas_, first, last);
    if (!underline) return;
    const QFontMetricsF metrics(canvas_.font());
    // The underline lies underlinePos below the baseline, one line-width thick, across the piece's
    // cells.
    const qreal baseline = line.place.origin.y() + line.line.y() + line.line.ascent();
    canvas_.fillRect(QRectF(cells.left(), baseline + metrics.underlinePos(), cells.width(), metrics.lineWidth()),
                     canvas_.pen().color());
}

// Columns first..last (last excluded) of line, one line high.
QRect TRunPainter::cellsOf(const TPaintedLine& line, int first, int last) const {
    const QTextLayout& layout = *line.place.block.layout();
    const qreal x = line.place.origin.x();
    const int left = qRound(x + line.line.cursorToX(layoutStart(layout, first)));
    const int right = qRound(x + line.line.cursorToX(layoutEnd(layout, last)));
    return {left, line.top, right - left, settings_.LineHeight};
}

// One past the piece's last drawn character.
int TRunPainter::pieceEnd(int from, int to) const {
    // The inclusive end needs to+1-from bytes; a zero inside cuts the piece there. Trailing CR and
    // LF are then dropped: with "\r\n" at 14..15 and to 15, end falls from 16 to 14.
    const void* zero = std::memchr(text_ + from, 0, std::max(to + 1 - from, 0));
    int end = zero ? int(static_cast<const char*>(zero) - text_) : to + 1;
    while (end > from && (text_[end - 1] == '\r' || text_[end - 1] == '\n')) --end;
    return end;
}

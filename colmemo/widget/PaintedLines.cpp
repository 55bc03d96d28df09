#include "PaintedLines.h"

#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <climits>

#include "EditQueries.h"
#include "LineGlyphs.h"
#include "ShapedLines.h"

namespace {

struct BlockSpan {
    int first, last;  // block numbers
};

// The lines the edit control draws a selection on: the cursor's and the
// extra selections, a line of its own for a whole-width one.
std::vector<BlockSpan> selectedBlocks(const QPlainTextEdit& e) {
    std::vector<BlockSpan> spans;
    const QTextDocument& d = *e.document();
    const auto add = [&](const QTextCursor& c, bool wholeWidth) {
        if (c.hasSelection())
            spans.push_back(
                {d.findBlock(c.selectionStart()).blockNumber(), d.findBlock(c.selectionEnd() - 1).blockNumber()});
        else if (wholeWidth)
            spans.push_back({d.findBlock(c.position()).blockNumber(), d.findBlock(c.position()).blockNumber()});
    };
    add(e.textCursor(), false);
    for (const QTextEdit::ExtraSelection& s : e.extraSelections())
        add(s.cursor, s.format.boolProperty(QTextFormat::FullWidthSelection));
    return spans;
}

// Columns of a laid-out line whose glyphs come within overhang of the painted
// x range. A line with text being composed is taken whole: its layout counts
// columns its own way there.
std::pair<int, int> paintedColumns(const TPaintedLine& l, QRect painted, qreal overhang) {
    const int length = l.end - l.start;
    if (!l.place.block.layout()->preeditAreaText().isEmpty()) return {0, length};
    const qreal left = painted.left() - overhang - l.place.origin.x();
    const qreal right = painted.right() + 1 + overhang - l.place.origin.x();
    if (l.shaped) return l.shaped->columnsBetween(left, right);
    const int from = l.line.xToCursor(left, QTextLine::CursorOnCharacter);
    const int to = l.line.xToCursor(right, QTextLine::CursorOnCharacter) + 1;
    return {std::clamp(from, 0, length), std::clamp(to, 0, length)};
}

}  // namespace

void TPaintedLine::drawGlyphs(QPainter& canvas, int first, int last) const {
    const QTextLayout& layout = *place.block.layout();
    if (selected) {
        canvas.save();
        QRectF box = layout.boundingRect().translated(place.origin);
        box.setRight(INT_MAX / 256);  // as far as the edit control's own box goes
        QPainterPath clip;
        clip.addRect(box);
        canvas.setClipPath(clip, Qt::IntersectClip);
    }
    if (shaped)
        shaped->draw(canvas, place.origin, first, last);
    else
        drawLineGlyphs(canvas, layout, line, place.origin, first, last);
    if (selected) canvas.restore();
}

void TPaintedLines::find(const QPlainTextEdit& memo, EditPositions& positions, TShapedLines& shaped, QRect painted,
                         qreal overhang, TGlyphReach reach) {
    lines_.clear();
    const std::vector<BlockSpan> selections = selectedBlocks(memo);
    const int height = edit::lineHeight(memo);
    for (int n = edit::firstVisibleLine(memo);; ++n) {
        const int start = edit::lineIndex(memo, n);
        if (start < 0) return;
        const EditPositions::Place place = positions.place(start);
        const QTextLayout& layout = *place.block.layout();
        if (layout.lineCount() == 0) return;
        const QTextLine line = layout.lineAt(0);  // no wrap: one line a block
        const int top = qRound(place.origin.y() + line.y());
        if (top - reach.above > painted.bottom()) return;
        if (top + height + reach.below <= painted.top()) continue;
        const int end = start + place.block.length() - 1;
        const int last = end + (place.block.next().isValid() ? 1 : 0);
        const int number = place.block.blockNumber();
        const bool selected = std::any_of(selections.begin(), selections.end(),
                                          [number](BlockSpan s) { return number >= s.first && number <= s.last; });
        // The edit control draws these: their glyphs are not kept.
        const bool formatted = !layout.formats().isEmpty() || !layout.preeditAreaText().isEmpty();
        const TShapedLine* kept = formatted ? nullptr : shaped.of(place.block, line);
        TPaintedLine& l =
            lines_.emplace_back(TPaintedLine{place, line, kept, top, start, end, last, 0, 0, selected, formatted});
        const auto [from, to] = paintedColumns(l, painted, overhang);
        l.from = start + from;
        l.to = start + to;
    }
}

#include "EditPositions.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextLayout>

#include "EditQueries.h"
#include "LayoutColumns.h"

namespace {

// Lines further apart than this are placed by the edit control afresh.
constexpr int kWalkLimit = 64;

}  // namespace

const EditPositions::Line& EditPositions::line(int charIndex) {
    for (auto it = lines_.rbegin(); it != lines_.rend(); ++it)
        if (charIndex >= it->start && charIndex <= it->last) return *it;
    const QTextBlock b = blockOf(charIndex);
    // Keep the line's shaped glyphs: the pass asks for many positions on it,
    // and the next paint of the edit control draws from them too.
    b.layout()->setCacheEnabled(true);
    // Laid out as the edit control's own paint would, which may not run on it.
    e_.document()->documentLayout()->blockBoundingRect(b);
    const int number = b.blockNumber();
    // From the block, not from charIndex: that may be the line's CR or LF.
    const int start = b.position() + number;
    const Line* above = nullptr;
    for (const Line& l : lines_)
        if (l.number < number && number - l.number <= kWalkLimit && (!above || l.number > above->number)) above = &l;
    QPointF origin;
    if (above) {
        origin = originBelow(*above, b);
    } else {
        const QTextLayout& layout = *b.layout();
        const int column = exactColumn(layout, b.length() - 1);
        const QPointF at = edit::exactPosFromChar(e_, start + column);
        const QTextLine first = layout.lineAt(0);
        origin = QPointF(at.x() - first.cursorToX(layoutStart(layout, column)), at.y() - first.y());
    }
    // A line holds its CR LF too, but the last line has none.
    const int last = start + b.length() - 1 + (b.next().isValid() ? 1 : 0);
    lines_.push_back({b, number, start, last, origin});
    return lines_.back();
}

// The pass mostly asks line after line: the block after the last one placed
// is found without a search through the document.
QTextBlock EditPositions::blockOf(int charIndex) const {
    if (!lines_.empty() && charIndex == lines_.back().last + 1 && lines_.back().block.next().isValid())
        return lines_.back().block.next();
    int column = 0;
    return edit::blockOfChar(e_, charIndex, &column);
}

// The edit control stacks its lines by the heights its layout gives them.
QPointF EditPositions::originBelow(const Line& above, const QTextBlock& b) const {
    const QAbstractTextDocumentLayout* layout = e_.document()->documentLayout();
    qreal y = above.origin.y();
    for (QTextBlock walk = above.block; walk != b; walk = walk.next()) y += layout->blockBoundingRect(walk).height();
    return {above.origin.x(), y};
}

EditPositions::Place EditPositions::place(int charIndex) {
    const Line& l = line(charIndex);
    const int length = l.block.length() - 1;
    return {l.block, std::min(charIndex - l.start, length), l.origin};
}

QPointF EditPositions::exactPosFromChar(int charIndex) {
    if (charIndex < 0 || charIndex > edit::textLength(e_)) return {-1, -1};
    const Place p = place(charIndex);
    const int at = layoutStart(*p.block.layout(), p.column);
    const QTextLine tl = p.block.layout()->lineForTextPosition(at);
    return {p.origin.x() + tl.cursorToX(at), p.origin.y() + tl.y()};
}

int EditPositions::lineTop(int charIndex) {
    if (charIndex < 0 || charIndex > edit::textLength(e_)) return -1;
    const Place p = place(charIndex);
    const QTextLayout& layout = *p.block.layout();
    return qRound(p.origin.y() + layout.lineForTextPosition(layoutStart(layout, p.column)).y());
}

QPoint EditPositions::posFromChar(int charIndex) {
    const QPointF p = exactPosFromChar(charIndex);
    return {qRound(p.x()), qRound(p.y())};
}

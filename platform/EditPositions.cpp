#include "EditPositions.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextLayout>

#include "EditQueries.h"

namespace {

// Lines further apart than this are placed by the edit control afresh.
constexpr int kWalkLimit = 64;

bool holds(const QTextBlock& b, int start, int charIndex) {
    return charIndex >= start && charIndex <= start + b.length() - 1 + (b.next().isValid() ? 1 : 0);
}

}  // namespace

const EditPositions::Line& EditPositions::line(int charIndex) {
    for (auto it = lines_.rbegin(); it != lines_.rend(); ++it)
        if (holds(it->block, it->start, charIndex)) return *it;
    int column = 0;
    const QTextBlock b = edit::blockOfChar(e_, charIndex, &column);
    // Keep the line's shaped glyphs: the pass asks for many positions on it,
    // and the next paint of the edit control draws from them too.
    b.layout()->setCacheEnabled(true);
    const int number = b.blockNumber();
    const Line* above = nullptr;
    for (const Line& l : lines_)
        if (l.block.blockNumber() < number && number - l.block.blockNumber() <= kWalkLimit &&
            (!above || l.block.blockNumber() > above->block.blockNumber()))
            above = &l;
    QPointF origin;
    if (above) {
        origin = originBelow(*above, b);
    } else {
        const QPointF start = edit::exactPosFromChar(e_, edit::lineIndex(e_, number));
        const QTextLine first = b.layout()->lineAt(0);
        origin = QPointF(start.x() - first.cursorToX(0), start.y() - first.y());
    }
    lines_.push_back({b, charIndex - column, origin});
    return lines_.back();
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
    const QTextLine tl = p.block.layout()->lineForTextPosition(p.column);
    return {p.origin.x() + tl.cursorToX(p.column), p.origin.y() + tl.y()};
}

int EditPositions::lineTop(int charIndex) {
    if (charIndex < 0 || charIndex > edit::textLength(e_)) return -1;
    const Place p = place(charIndex);
    return qRound(p.origin.y() + p.block.layout()->lineForTextPosition(p.column).y());
}

QPoint EditPositions::posFromChar(int charIndex) {
    const QPointF p = exactPosFromChar(charIndex);
    return {qRound(p.x()), qRound(p.y())};
}

/*
 * Maps character offsets of a plain text edit to viewport geometry through the edit query helpers.
 */
#include "MemoCells.h"

#include "EditQueries.h"

QRect cellsOf(const QPlainTextEdit& memo, int index, int count) {
    const QPoint from = edit::posFromChar(memo, index), to = edit::posFromChar(memo, index + count);
    // The width runs from the left edge of index to the left edge of index+count, so both must lie
    // on one line.
    return QRect(from.x(), from.y(), to.x() - from.x(), edit::lineHeight(memo));
}

QPoint cellCenter(const QPlainTextEdit& memo, int index) { return cellsOf(memo, index, 1).center(); }

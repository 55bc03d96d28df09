/*
 * Maps document columns to layout positions by shifting them past the input-method composition
 * text the layout holds at preeditAreaPosition.
 */
#include "LayoutColumns.h"

#include <QTextLayout>

namespace {

int composedLength(const QTextLayout& layout) { return int(layout.preeditAreaText().size()); }

}  // namespace

int layoutStart(const QTextLayout& layout, int column) {
    const int length = composedLength(layout);
    // The composition's own column counts here (>=) but not in layoutEnd (>): with 2 composed
    // units at column 3, layoutStart(3) gives 5 and layoutEnd(3) gives 3.
    return length > 0 && column >= layout.preeditAreaPosition() ? column + length : column;
}

int layoutEnd(const QTextLayout& layout, int column) {
    const int length = composedLength(layout);
    return length > 0 && column > layout.preeditAreaPosition() ? column + length : column;
}

int exactColumn(const QTextLayout& layout, int lineLength) {
    return composedLength(layout) > 0 && layout.preeditAreaPosition() == 0 ? lineLength : 0;
}

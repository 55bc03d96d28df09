// The edit control's own paint. Its text colour is transparent, so all it
// shows is the selection and whatever its formats ask for; on every other
// line it would only shape and draw invisible glyphs, whole lines of them,
// which on long lines costs far more than everything else a paint does.
#include <QPaintEvent>
#include <algorithm>

#include "ColorMemo.h"
#include "EditQueries.h"

void TColorMemo::paintEditControl(QRect painted) {
    const auto needed = [](const TPaintedLine& line) { return line.selected || line.formatted; };
    const std::vector<TPaintedLine>& lines = painted_.lines();
    const int height = edit::lineHeight(*this);
    for (auto first = lines.begin(); first != lines.end();) {
        first = std::find_if(first, lines.end(), needed);
        if (first == lines.end()) return;
        const auto end = std::find_if_not(first, lines.end(), needed);
        // A pixel more either way: the edit control rounds a selection's
        // bottom up.
        const QRect band(painted.left(), first->top - 1, painted.width(), (end - 1)->top + height + 2 - first->top);
        QPaintEvent part(band.intersected(painted));
        QPlainTextEdit::paintEvent(&part);
        first = end;
    }
}

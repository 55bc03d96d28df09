#include "ShapedLine.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

#include "LineGlyphs.h"

bool TShapedLine::keepable(const QTextBlock& Block) {
    const QTextLayout& layout = *Block.layout();
    return layout.preeditAreaText().isEmpty() && layout.formats().isEmpty();
}

std::unique_ptr<TShapedLine> TShapedLine::of(const QTextBlock& Block, const QTextLine& Line) {
    auto shaped = std::make_unique<TShapedLine>();
    if (!shaped->take(Block.text(), Line.glyphRuns())) return nullptr;
    return shaped;
}

// Tabs get no glyph; every other character must have exactly the glyph its
// font maps it to, so that no ligature or cluster spans two columns.
bool TShapedLine::take(const QString& Text, const QList<QGlyphRun>& Runs) {
    length_ = int(Text.size());
    for (int c = 0; c < length_; ++c)
        if (Text[c] == u'\t') tabs_.push_back(c);
    QString chars;
    int column = 0;
    for (const QGlyphRun& run : Runs) {
        if (run.isRightToLeft()) return false;
        const QList<quint32> indexes = run.glyphIndexes();
        chars.clear();
        for (qsizetype i = 0; i < indexes.size(); ++i, ++column) {
            while (column < length_ && Text[column] == u'\t') ++column;
            if (column >= length_) return false;
            chars += Text[column];
        }
        if (run.rawFont().glyphIndexesForString(chars) != indexes) return false;
        fonts_.push_back({glyphCount(), run.rawFont(), run.flags()});
        indexes_.insert(indexes_.end(), indexes.begin(), indexes.end());
        const QList<QPointF> positions = run.positions();
        positions_.insert(positions_.end(), positions.begin(), positions.end());
    }
    return glyphCount() == length_ - int(tabs_.size());
}

int TShapedLine::glyphsBefore(int Column) const {
    return Column - int(std::lower_bound(tabs_.begin(), tabs_.end(), Column) - tabs_.begin());
}

int TShapedLine::columnOf(int Glyph) const {
    // Each tab before it moves a glyph one column on.
    int low = Glyph, high = Glyph + int(tabs_.size());
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (glyphsBefore(mid + 1) <= Glyph)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

void TShapedLine::draw(QPainter& Canvas, QPointF Origin, int First, int Last) const {
    const int end = glyphsBefore(Last);
    for (int g = glyphsBefore(First); g < end;) {
        const auto font = std::upper_bound(fonts_.begin(), fonts_.end(), g,
                                           [](int glyph, const Font& f) { return glyph < f.firstGlyph; }) -
                          1;
        const int next = font + 1 == fonts_.end() ? end : std::min((font + 1)->firstGlyph, end);
        QGlyphRun run;
        run.setRawFont(font->font);
        run.setFlags(font->flags);
        run.setRawData(indexes_.data() + g, positions_.data() + g, next - g);
        drawGlyphRun(Canvas, Origin, run);
        g = next;
    }
}

std::pair<int, int> TShapedLine::columnsBetween(qreal Left, qreal Right) const {
    const auto startsAfter = [this](qreal x) {
        return int(std::partition_point(positions_.begin(), positions_.end(),
                                        [x](const QPointF& p) { return p.x() <= x; }) -
                   positions_.begin());
    };
    const int first = startsAfter(Left), end = startsAfter(Right);
    // The glyph that starts before Left may still reach into it.
    return {first > 0 ? columnOf(first - 1) : 0, end < glyphCount() ? columnOf(end) : length_};
}

#include "ShapedLine.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

#include "LineGlyphs.h"

namespace {

// A stretch the font shapes its own way is shaped again alone, at most this long.
constexpr int kShapedAlone = 64;

std::vector<quint32> glyphsForChars(const QRawFont& font, const QString& text) {
    std::vector<quint32> glyphs(text.size());
    int count = int(glyphs.size());
    if (!font.glyphIndexesForChars(text.constData(), int(text.size()), glyphs.data(), &count) ||
        count != int(text.size()))
        glyphs.clear();
    return glyphs;
}

}  // namespace

std::unique_ptr<TShapedLine> TShapedLine::of(const QTextBlock& block, const QTextLine& line) {
    auto shaped = std::make_unique<TShapedLine>();
    shaped->takeGlyphs(line.glyphRuns());
    if (!shaped->mapColumns(block.text(), block.document()->defaultFont())) return nullptr;
    return shaped;
}

void TShapedLine::takeGlyphs(const QList<QGlyphRun>& runs) {
    for (const QGlyphRun& run : runs) {
        const QRawFont face = run.rawFont();
        auto known = std::find(faces_.begin(), faces_.end(), face);
        if (known == faces_.end()) known = faces_.insert(known, face);
        runs_.push_back({glyphCount(), int(known - faces_.begin()), run.flags()});
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        indexes_.insert(indexes_.end(), indexes.begin(), indexes.end());
        positions_.insert(positions_.end(), positions.begin(), positions.end());
    }
}

const TShapedLine::Run& TShapedLine::runOf(int glyph) const {
    return *(std::upper_bound(runs_.begin(), runs_.end(), glyph, [](int g, const Run& r) { return g < r.firstGlyph; }) -
             1);
}

// Mostly each character has the glyph its font maps it to; where the glyphs
// part from that (a ligature such as fi), the stretch is shaped again alone
// to learn which glyph each of its characters went to.
bool TShapedLine::mapColumns(const QString& text, const QFont& textFont) {
    std::vector<std::vector<quint32>> mapped;  // each face's glyph for every character
    for (const QRawFont& face : faces_) mapped.push_back(glyphsForChars(face, text));
    glyphOf_.assign(text.size(), -1);
    columnOf_.assign(indexes_.size(), 0);
    int column = 0, glyph = 0;
    while (column < int(text.size())) {
        if (text[column] == u'\t') {
            ++column;
            continue;
        }
        if (glyph < glyphCount()) {
            const auto& own = mapped[runOf(glyph).face];
            if (!own.empty() && own[column] == indexes_[glyph]) {
                glyphOf_[column] = glyph;
                columnOf_[glyph++] = column++;
                continue;
            }
        }
        if (!mapShapedAlone(text, textFont, column, glyph)) return false;
    }
    return glyph == glyphCount() && std::none_of(runs_.begin(), runs_.end(),
                                                 [](const Run& r) { return r.flags.testFlag(QGlyphRun::RightToLeft); });
}

bool TShapedLine::mapShapedAlone(const QString& text, const QFont& textFont, int& column, int& glyph) {
    int end = column + 1;
    while (end < int(text.size()) && end - column < kShapedAlone && text[end] != u' ' && text[end] != u'\t') ++end;
    QTextLayout alone(text.mid(column, end - column), textFont);
    alone.setCacheEnabled(true);
    alone.beginLayout();
    const QTextLine line = alone.createLine();
    alone.endLayout();
    std::vector<qreal> starts;
    if (!sameGlyphs(line, glyph, starts)) return false;
    mapStretch(line, column, end, glyph, starts);
    column = end;
    glyph += int(starts.size());
    return true;
}

// The stretch's glyphs alone are the line's from glyph on; starts gets their x.
bool TShapedLine::sameGlyphs(const QTextLine& alone, int glyph, std::vector<qreal>& starts) const {
    for (const QGlyphRun& run : alone.glyphRuns()) {
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i, ++glyph) {
            if (glyph >= glyphCount() || indexes_[glyph] != indexes[i]) return false;
            starts.push_back(positions[i].x());
        }
    }
    return true;
}

void TShapedLine::mapStretch(const QTextLine& alone, int column, int columnEnd, int firstGlyph,
                             const std::vector<qreal>& starts) {
    for (int c = column; c < columnEnd; ++c) {
        // A character inside a glyph has its cursor within that glyph's advance.
        const qreal x = alone.cursorToX(c - column) + 1.0 / 128;
        const int g = int(std::upper_bound(starts.begin(), starts.end(), x) - starts.begin()) - 1;
        if (g >= 0) glyphOf_[c] = firstGlyph + g;
    }
    // A glyph shows from the first character that went to it; a second glyph
    // of one character, from that character.
    const int end = firstGlyph + int(starts.size());
    for (int g = firstGlyph, c = column; g < end; ++g) {
        while (c < columnEnd && glyphOf_[c] < g) ++c;
        columnOf_[g] = c < columnEnd && glyphOf_[c] == g ? c : g > firstGlyph ? columnOf_[g - 1] : column;
    }
}

// One past the last glyph that shows a character up to lastColumn.
int TShapedLine::glyphEnd(int lastColumn, int from) const {
    return int(std::partition_point(columnOf_.begin() + from, columnOf_.end(), [&](int c) { return c <= lastColumn; }) -
               columnOf_.begin());
}

void TShapedLine::draw(QPainter& canvas, QPointF origin, int first, int last) const {
    while (first < last && glyphOf_[first] < 0) ++first;
    if (first >= last) return;
    const int from = glyphOf_[first], end = glyphEnd(last - 1, from);
    for (int g = from; g < end;) {
        const Run& run = runOf(g);
        const int next = &run + 1 == runs_.data() + runs_.size() ? end : std::min((&run + 1)->firstGlyph, end);
        QGlyphRun glyphs;
        glyphs.setRawFont(faces_[run.face]);
        glyphs.setFlags(run.flags);
        glyphs.setRawData(indexes_.data() + g, positions_.data() + g, next - g);
        drawGlyphRun(canvas, origin, glyphs);
        g = next;
    }
}

std::pair<int, int> TShapedLine::columnsBetween(qreal left, qreal right) const {
    const auto startsAfter = [this](qreal x) {
        return int(
            std::partition_point(positions_.begin(), positions_.end(), [x](const QPointF& p) { return p.x() <= x; }) -
            positions_.begin());
    };
    const int first = startsAfter(left);
    int end = startsAfter(right);
    // The second glyph of a character goes with its first.
    while (end > 0 && end < glyphCount() && columnOf_[end] == columnOf_[end - 1]) ++end;
    // The glyph that starts before left may still reach into it.
    return {first > 0 ? columnOf_[first - 1] : 0, end < glyphCount() ? columnOf_[end] : int(glyphOf_.size())};
}

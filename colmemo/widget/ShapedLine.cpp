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

std::unique_ptr<TShapedLine> TShapedLine::of(const QTextBlock& Block, const QTextLine& Line) {
    auto shaped = std::make_unique<TShapedLine>();
    shaped->takeGlyphs(Line.glyphRuns());
    if (!shaped->mapColumns(Block.text(), Block.document()->defaultFont())) return nullptr;
    return shaped;
}

void TShapedLine::takeGlyphs(const QList<QGlyphRun>& Runs) {
    for (const QGlyphRun& run : Runs) {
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

const TShapedLine::Run& TShapedLine::runOf(int Glyph) const {
    return *(std::upper_bound(runs_.begin(), runs_.end(), Glyph,
                              [](int glyph, const Run& r) { return glyph < r.firstGlyph; }) -
             1);
}

// Mostly each character has the glyph its font maps it to; where the glyphs
// part from that (a ligature such as fi), the stretch is shaped again alone
// to learn which glyph each of its characters went to.
bool TShapedLine::mapColumns(const QString& Text, const QFont& TextFont) {
    std::vector<std::vector<quint32>> mapped;  // each face's glyph for every character
    for (const QRawFont& face : faces_) mapped.push_back(glyphsForChars(face, Text));
    glyphOf_.assign(Text.size(), -1);
    columnOf_.assign(indexes_.size(), 0);
    int column = 0, glyph = 0;
    while (column < int(Text.size())) {
        if (Text[column] == u'\t') {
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
        if (!mapShapedAlone(Text, TextFont, column, glyph)) return false;
    }
    return glyph == glyphCount() && std::none_of(runs_.begin(), runs_.end(),
                                                 [](const Run& r) { return r.flags.testFlag(QGlyphRun::RightToLeft); });
}

bool TShapedLine::mapShapedAlone(const QString& Text, const QFont& TextFont, int& Column, int& Glyph) {
    int end = Column + 1;
    while (end < int(Text.size()) && end - Column < kShapedAlone && Text[end] != u' ' && Text[end] != u'\t') ++end;
    QTextLayout alone(Text.mid(Column, end - Column), TextFont);
    alone.setCacheEnabled(true);
    alone.beginLayout();
    const QTextLine line = alone.createLine();
    alone.endLayout();
    std::vector<qreal> starts;
    if (!sameGlyphs(line, Glyph, starts)) return false;
    mapStretch(line, Column, end, Glyph, starts);
    Column = end;
    Glyph += int(starts.size());
    return true;
}

// The stretch's glyphs alone are the line's from Glyph on; Starts gets their x.
bool TShapedLine::sameGlyphs(const QTextLine& Alone, int Glyph, std::vector<qreal>& Starts) const {
    for (const QGlyphRun& run : Alone.glyphRuns()) {
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i, ++Glyph) {
            if (Glyph >= glyphCount() || indexes_[Glyph] != indexes[i]) return false;
            Starts.push_back(positions[i].x());
        }
    }
    return true;
}

void TShapedLine::mapStretch(const QTextLine& Alone, int Column, int End, int First, const std::vector<qreal>& Starts) {
    for (int c = Column; c < End; ++c) {
        // A character inside a glyph has its cursor within that glyph's advance.
        const qreal x = Alone.cursorToX(c - Column) + 1.0 / 128;
        const int g = int(std::upper_bound(Starts.begin(), Starts.end(), x) - Starts.begin()) - 1;
        if (g >= 0) glyphOf_[c] = First + g;
    }
    // A glyph shows from the first character that went to it; a second glyph
    // of one character, from that character.
    const int end = First + int(Starts.size());
    for (int g = First, c = Column; g < end; ++g) {
        while (c < End && glyphOf_[c] < g) ++c;
        columnOf_[g] = c < End && glyphOf_[c] == g ? c : g > First ? columnOf_[g - 1] : Column;
    }
}

// One past the last glyph that shows a character up to LastColumn.
int TShapedLine::glyphEnd(int LastColumn, int From) const {
    return int(std::partition_point(columnOf_.begin() + From, columnOf_.end(), [&](int c) { return c <= LastColumn; }) -
               columnOf_.begin());
}

void TShapedLine::draw(QPainter& Canvas, QPointF Origin, int First, int Last) const {
    while (First < Last && glyphOf_[First] < 0) ++First;
    if (First >= Last) return;
    const int from = glyphOf_[First], end = glyphEnd(Last - 1, from);
    for (int g = from; g < end;) {
        const Run& run = runOf(g);
        const int next = &run + 1 == runs_.data() + runs_.size() ? end : std::min((&run + 1)->firstGlyph, end);
        QGlyphRun glyphs;
        glyphs.setRawFont(faces_[run.face]);
        glyphs.setFlags(run.flags);
        glyphs.setRawData(indexes_.data() + g, positions_.data() + g, next - g);
        drawGlyphRun(Canvas, Origin, glyphs);
        g = next;
    }
}

std::pair<int, int> TShapedLine::columnsBetween(qreal Left, qreal Right) const {
    const auto startsAfter = [this](qreal x) {
        return int(
            std::partition_point(positions_.begin(), positions_.end(), [x](const QPointF& p) { return p.x() <= x; }) -
            positions_.begin());
    };
    const int first = startsAfter(Left);
    int end = startsAfter(Right);
    // The second glyph of a character goes with its first.
    while (end > 0 && end < glyphCount() && columnOf_[end] == columnOf_[end - 1]) ++end;
    // The glyph that starts before Left may still reach into it.
    return {first > 0 ? columnOf_[first - 1] : 0, end < glyphCount() ? columnOf_[end] : int(glyphOf_.size())};
}

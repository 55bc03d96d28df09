#pragma once
// One line's glyphs and their positions as the edit control shaped them,
// taken from its layout once and kept. The layout answers every question
// about a line (its glyphs for some columns, the x of a column, the column at
// an x) by walking the whole line; a paint of long lines cannot ask it for
// every piece it draws.
#include <QGlyphRun>
#include <QPointF>
#include <QRawFont>
#include <memory>
#include <utility>
#include <vector>

class QFont;
class QPainter;
class QString;
class QTextBlock;
class QTextLine;

class TShapedLine {
public:
    // Empty when the glyphs cannot be matched to their characters.
    static std::unique_ptr<TShapedLine> of(const QTextBlock& block, const QTextLine& line);

    // The glyphs of columns first..last (last excluded), at origin; a glyph
    // that shows characters on both sides of an end is drawn too, as the
    // layout gives it.
    void draw(QPainter& canvas, QPointF origin, int first, int last) const;
    // The columns whose glyphs start between left and right (layout x), and
    // the one before them.
    std::pair<int, int> columnsBetween(qreal left, qreal right) const;
    int glyphCount() const { return int(indexes_.size()); }

private:
    struct Run {
        int firstGlyph;
        int face;  // in faces_
        QGlyphRun::GlyphRunFlags flags;
    };
    void takeGlyphs(const QList<QGlyphRun>& runs);
    bool mapColumns(const QString& text, const QFont& textFont);
    bool mapShapedAlone(const QString& text, const QFont& textFont, int& column, int& glyph);
    bool sameGlyphs(const QTextLine& alone, int glyph, std::vector<qreal>& starts) const;
    void mapStretch(const QTextLine& alone, int column, int columnEnd, int firstGlyph,
                    const std::vector<qreal>& starts);
    const Run& runOf(int glyph) const;
    int glyphEnd(int lastColumn, int from) const;

    std::vector<quint32> indexes_;
    std::vector<QPointF> positions_;
    std::vector<Run> runs_;
    std::vector<QRawFont> faces_;  // each once, however many runs use it
    std::vector<int> glyphOf_;     // by column: the first glyph showing it, -1 for none (a tab)
    std::vector<int> columnOf_;    // by glyph: the first column it shows
};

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

class QPainter;
class QTextBlock;
class QTextLine;

class TShapedLine {
public:
    // Text being composed and formats of the layout's own are drawn through it.
    static bool keepable(const QTextBlock& Block);
    // Only a line shaped one glyph per character, in order, can be kept
    // (most text in most fonts); for any other the result is empty.
    static std::unique_ptr<TShapedLine> of(const QTextBlock& Block, const QTextLine& Line);

    // The glyphs of columns First..Last (Last excluded), at Origin.
    void draw(QPainter& Canvas, QPointF Origin, int First, int Last) const;
    // The columns whose glyphs start between Left and Right (layout x), and
    // the one before them.
    std::pair<int, int> columnsBetween(qreal Left, qreal Right) const;
    int glyphCount() const { return int(indexes_.size()); }

private:
    struct Font {
        int firstGlyph;
        QRawFont font;
        QGlyphRun::GlyphRunFlags flags;
    };
    bool take(const QString& Text, const QList<QGlyphRun>& Runs);
    int glyphsBefore(int Column) const;  // tabs have none
    int columnOf(int Glyph) const;

    int length_ = 0;
    std::vector<int> tabs_;  // their columns, ascending
    std::vector<quint32> indexes_;
    std::vector<QPointF> positions_;
    std::vector<Font> fonts_;
};

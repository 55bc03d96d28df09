#pragma once
// The shaped lines of the latest paints, kept while the text, the font and
// the tab stops stay as they were: a line is taken from its layout once, not
// on every paint.
#include <QFont>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "ShapedLine.h"

class QTextBlock;
class QTextLine;

class TShapedLines {
public:
    // Forgets every line when one of these changed since the last call.
    void check(std::uint64_t TextVersion, const QFont& Font, qreal TabStop);
    // Empty for a line that is drawn through its layout.
    const TShapedLine* of(const QTextBlock& Block, const QTextLine& Line);
    // After a paint: lines it did not use go when too many glyphs are kept.
    void endPaint();

private:
    struct Entry {
        std::unique_ptr<TShapedLine> line;
        std::uint64_t usedIn;
    };

    std::uint64_t textVersion_ = 0;
    QFont font_;
    qreal tabStop_ = 0;
    std::uint64_t paint_ = 0;
    long long glyphs_ = 0;
    std::unordered_map<int, Entry> lines_;  // by block number
};

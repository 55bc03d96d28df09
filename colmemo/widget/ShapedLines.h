#pragma once
// The shaped lines of the latest paints, kept while their blocks, the font and
// the tab stops stay as they were: a line is taken from its layout once, not
// on every paint.
#include <QFont>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "ShapedLine.h"

class QTextBlock;
class QTextDocument;
class QTextLine;

class TShapedLines {
public:
    // Forgets every line when one of these changed since the last call.
    void check(const QFont& font, qreal tabStop);
    // Another document is shown: nothing kept holds for it.
    void watch(const QTextDocument& document);
    // The characters from position on were replaced by added others: the
    // lines they touched go, those below move with their blocks.
    void textChanged(const QTextDocument& document, int position, int added);
    // Empty when its glyphs cannot be matched to their characters.
    const TShapedLine* of(const QTextBlock& block, const QTextLine& line);
    // After a paint: lines it did not use go when too many glyphs are kept.
    void endPaint();

private:
    struct Entry {
        std::unique_ptr<TShapedLine> line;
        std::uint64_t usedIn;
    };
    void uncount(const Entry& entry);
    void forget();

    QFont font_;
    qreal tabStop_ = 0;
    int blockCount_ = 0;  // of the document when last told
    std::uint64_t paint_ = 0;
    long long glyphs_ = 0;
    std::unordered_map<int, Entry> lines_;  // by block number
};

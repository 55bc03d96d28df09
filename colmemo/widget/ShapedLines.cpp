#include "ShapedLines.h"

#include <QTextBlock>

namespace {

// About 30 bytes each: beyond this, lines a paint did not use are let go.
constexpr long long kKeptGlyphs = 4'000'000;

}  // namespace

void TShapedLines::check(std::uint64_t TextVersion, const QFont& Font, qreal TabStop) {
    if (TextVersion == textVersion_ && Font == font_ && TabStop == tabStop_) return;
    textVersion_ = TextVersion;
    font_ = Font;
    tabStop_ = TabStop;
    lines_.clear();
    glyphs_ = 0;
}

const TShapedLine* TShapedLines::of(const QTextBlock& Block, const QTextLine& Line) {
    if (!TShapedLine::keepable(Block)) return nullptr;
    auto [at, added] = lines_.try_emplace(Block.blockNumber());
    Entry& entry = at->second;
    if (added) {
        entry.line = TShapedLine::of(Block, Line);
        if (entry.line) glyphs_ += entry.line->glyphCount();
    }
    entry.usedIn = paint_;
    return entry.line.get();
}

void TShapedLines::endPaint() {
    if (glyphs_ > kKeptGlyphs)
        std::erase_if(lines_, [this](const auto& kept) {
            const Entry& entry = kept.second;
            if (entry.usedIn == paint_) return false;
            if (entry.line) glyphs_ -= entry.line->glyphCount();
            return true;
        });
    ++paint_;
}

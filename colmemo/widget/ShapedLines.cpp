/*
 * Keeps one TShapedLine per block number and a running count of their glyphs, so a paint can reuse
 * lines shaped in earlier paints. check and watch drop everything when the font, the tab stop or
 * the document changes; textChanged drops the blocks an edit touched and renumbers the ones below
 * it by the change in block count. of builds a line on its first request and stamps it with the
 * current paint number. endPaint uses those stamps, once more than kKeptGlyphs glyphs are kept, to
 * drop lines the finished paint did not ask for.
 */
#include "ShapedLines.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace {

// About 30 bytes each: beyond this, lines a paint did not use are let go.
constexpr long long kKeptGlyphs = 4'000'000;

int blockAt(const QTextDocument& document, int position) {
    // characterCount includes the final paragraph separator, so characterCount() - 1 is the last
    // position inside the document.
    return document.findBlock(std::clamp(position, 0, document.characterCount() - 1)).blockNumber();
}

}  // namespace

void TShapedLines::check(const QFont& font, qreal tabStop) {
    if (font == font_ && tabStop == tabStop_) return;
    font_ = font;
    tabStop_ = tabStop;
    forget();
}

void TShapedLines::watch(const QTextDocument& document) {
    blockCount_ = document.blockCount();
    forget();
}

void TShapedLines::textChanged(const QTextDocument& document, int position, int added) {
    const int first = blockAt(document, position);
    // Blocks added minus blocks removed: inserting two line breaks into a 10-block document gives
    // 12 blocks and a shift of 2.
    const int shift = document.blockCount() - blockCount_;
    blockCount_ = document.blockCount();
    // The blocks after the change are the ones that were there before it.
    const int lastBefore = blockAt(document, position + added) - shift;
    // With no shift no block is renumbered, so the touched entries are erased in place rather than
    // rebuilding the map.
    if (shift == 0) {
        for (int number = first; number <= lastBefore; ++number)
            if (auto at = lines_.find(number); at != lines_.end()) {
                uncount(at->second);
                lines_.erase(at);
            }
        return;
    }
    // Deleting two line breaks that start in block 3 gives a shift of -2 and a lastBefore of 5, so
    // old blocks 3 to 5 go and old block 6 becomes block 4.
    std::unordered_map<int, Entry> kept;
    for (auto& [number, entry] : lines_) {
        if (number < first)
            kept.emplace(number, std::move(entry));
        else if (number > lastBefore)
            kept.emplace(number + shift, std::move(entry));
        else
            uncount(entry);
    }
    lines_.swap(kept);
}

const TShapedLine* TShapedLines::of(const QTextBlock& block, const QTextLine& line) {
    // An existing entry is reused even when its line is null, so a line that could not be matched
    // is not shaped again until its entry goes.
    auto [at, added] = lines_.try_emplace(block.blockNumber());
    Entry& entry = at->second;
    if (added) {
        entry.line = TShapedLine::of(block, line);
        // Only lines that exist are counted, and uncount skips null lines the same way.
        if (entry.line) glyphs_ += entry.line->glyphCount();
    }
    entry.usedIn = paint_;
    return entry.line.get();
}

void TShapedLines::endPaint() {
    // Pruning starts only above the threshold, and it never drops a line this paint used, even
    // when those lines alone exceed the limit.
    if (glyphs_ > kKeptGlyphs)
        std::erase_if(lines_, [this](const auto& kept) {
            const Entry& entry = kept.second;
            if (entry.usedIn == paint_) return false;
            uncount(entry);
            return true;
        });
    // Advanced after pruning, so stamps from the next paint differ from every stamp already
    // stored.
    ++paint_;
}

void TShapedLines::uncount(const Entry& entry) {
    if (entry.line) glyphs_ -= entry.line->glyphCount();
}

void TShapedLines::forget() {
    lines_.clear();
    glyphs_ = 0;
}

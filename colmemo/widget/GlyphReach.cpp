#include "GlyphReach.h"

#include <QFontMetricsF>
#include <QString>
#include <algorithm>
#include <cmath>

#include "Cp1251.h"

namespace {

// Every character the memo can hold: its text is Windows-1251.
QString printableCharacters() {
    QString all;
    for (int byte = 0x20; byte <= 0xFF; ++byte) all += QChar(cp1251::toUnicode(static_cast<unsigned char>(byte)));
    return all;
}

}  // namespace

TGlyphReach TGlyphReaches::of(const QFont& font, int lineHeight) {
    if (font == font_ && lineHeight == lineHeight_) return reach_;
    font_ = font;
    lineHeight_ = lineHeight;
    const QFontMetricsF metrics(font);
    static const QString characters = printableCharacters();
    // Glyph boxes from the baseline, which lies ascent below the line's top.
    const QRectF glyphs = metrics.boundingRect(characters).translated(0, metrics.ascent());
    reach_ = {std::max(0, int(std::ceil(-glyphs.top()))), std::max(0, int(std::ceil(glyphs.bottom())) - lineHeight)};
    return reach_;
}

#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "FontFit.h"

namespace {

QFont face() {
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    return font;
}

qreal width(QFont font, qreal spacing, const QString& text) {
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return QFontMetricsF(font).horizontalAdvance(text);
}

TEST(FontFit, LinesThatFitKeepTheirSpacing) {
    EXPECT_EQ(letterSpacingToFit(face(), {"short", "lines"}, 200), 0);
    // Trailing blanks may run past the edge.
    const QString line = "Defrag, GTV.";
    EXPECT_EQ(letterSpacingToFit(face(), {line + QString(40, ' ')}, width(face(), 0, line) + 1), 0);
}

TEST(FontFit, TooWideLinesAreDrawnTighterUntilTheWidestFits) {
    const QString wide = "Quake  3  Arena  v1.32,  OSP  Tourney v1.03a,";
    const qreal room = width(face(), 0, wide) - 15;
    const qreal spacing = letterSpacingToFit(face(), {"short", wide}, room);
    EXPECT_LT(spacing, 0);
    EXPECT_LE(width(face(), spacing, wide), room);
    EXPECT_GT(width(face(), spacing + 0.1, wide), room);  // no tighter than needed
}

TEST(FontFit, NeverTighterThanReadable) {
    EXPECT_DOUBLE_EQ(letterSpacingToFit(face(), {"far too long for the room"}, 5), -2.0);
}

}  // namespace

/*
 * Checks fontToFit, which takes a base font, a list of lines and a room width in pixels, and
 * returns a font under which the lines fit. The tests pin its order of resort. A font whose lines
 * already fit is kept. Otherwise the stretch is narrowed only as far as needed, and the pixel size
 * drops only when narrowing is not enough. Even an impossible room stops at 9 pixels and stretch
 * 85.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>

#include "FontFit.h"

namespace {

// Doubled spaces make this line wide enough at 11 pixels to overflow every room the tests give it.
const QString kWide = "Quake  3  Arena  v1.32,  OSP  Tourney v1.03a,";

QFont face() {
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    return font;
}

qreal width(const QFont& font, const QString& text) { return QFontMetricsF(font).horizontalAdvance(text); }

// Sets the size and stretch together, so a test can measure the text one stretch step looser than
// the fitted font.
QFont with(QFont font, int pixels, int stretch) {
    font.setPixelSize(pixels);
    font.setStretch(stretch);
    return font;
}

TEST(FontFit, LinesThatFitKeepTheirFont) {
    EXPECT_EQ(fontToFit(face(), {"short", "lines"}, 200), face());
    // Trailing blanks may run past the edge.
    const QString line = "Defrag, GTV.";
    // The room is one pixel wider than the text without its 40 trailing spaces, so only blanks
    // overflow.
    EXPECT_EQ(fontToFit(face(), {line + QString(40, ' ')}, width(face(), line) + 1), face());
}

TEST(FontFit, TooWideLinesAreNarrowedNoMoreThanNeeded) {
    const qreal room = width(face(), kWide) - 15;
    const QFont fitted = fontToFit(face(), {"short", kWide}, room);
    EXPECT_EQ(QFontInfo(fitted).pixelSize(), 11);
    EXPECT_LT(fitted.stretch(), 100);
    EXPECT_LE(width(fitted, kWide), room);
    // One percent more stretch would overflow, which shows the fit picks the loosest stretch that
    // still works.
    EXPECT_GT(width(with(face(), 11, fitted.stretch() + 1), kWide), room);
    EXPECT_EQ(fitted.letterSpacing(), 0) << "letters keep their gaps";
}

TEST(FontFit, SmallerOnlyWhenNarrowingIsNotEnough) {
    // The room is 10 pixels short even at stretch 85, so narrowing alone cannot fit and the size
    // must drop to 10.
    const qreal room = width(with(face(), 11, 85), kWide) - 10;
    const QFont fitted = fontToFit(face(), {kWide}, room);
    EXPECT_EQ(QFontInfo(fitted).pixelSize(), 10);
    EXPECT_LE(width(fitted, kWide), room);
}

TEST(FontFit, NeverTighterThanReadable) {
    const QFont fitted = fontToFit(face(), {"far too long for the room"}, 5);
    EXPECT_EQ(QFontInfo(fitted).pixelSize(), 9);
    EXPECT_EQ(fitted.stretch(), 85);
}

}  // namespace

/*
 * Checks the built-in skin: it is 610x500 with no alpha, magenta everywhere outside the panel
 * (18,18)-(593,485), and has black wells with a brighter frame where the main window's controls
 * go. Its title letters are left magenta so that shapeRuns cuts them out of the shape. Pixels are
 * compared under RGB_MASK, so the alpha byte never affects a match.
 */
#include <gtest/gtest.h>

#include <QRect>

#include "ShapeRuns.h"
#include "SkinPicture.h"

namespace {

const QRgb kMagenta = qRgb(255, 0, 255);

// pixel() returns ARGB, so the alpha byte is masked off on both sides before comparing.
bool magenta(const QImage& skin, int x, int y) { return (skin.pixel(x, y) & RGB_MASK) == (kMagenta & RGB_MASK); }

class SkinPicture : public ::testing::Test {
protected:
    const QImage skin = skinPicture();
};

TEST_F(SkinPicture, IsMagentaOutsideThePanel) {
    ASSERT_EQ(skin.size(), QSize(610, 500));
    EXPECT_FALSE(skin.hasAlphaChannel());
    const QRect panel(QPoint(18, 18), QPoint(593, 485));
    for (int y = 0; y < skin.height(); ++y)
        for (int x = 0; x < skin.width(); ++x)
            if (!panel.contains(x, y)) {
                ASSERT_TRUE(magenta(skin, x, y)) << x << "," << y;
            }
    EXPECT_TRUE(magenta(skin, 0, 0));
}

// The main window's input field, command list, description box and status
// labels lie in black wells with a lit frame round them.
TEST_F(SkinPicture, ControlsSitInFramedWells) {
    const QRect wells[] = {{80, 132, 217, 24}, {78, 186, 222, 96}, {78, 312, 456, 113}, {80, 440, 453, 16}};
    for (const QRect& well : wells) {
        // Each well, grown by 3 on every side, must be pure black; for the first well that is x
        // 77..299, y 129..158.
        const QRect inside = well.adjusted(-3, -3, 3, 3);
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                ASSERT_EQ(skin.pixel(x, y) & RGB_MASK, 0u) << x << "," << y;
        // The frame is sampled 5 pixels above the well's top centre; for the first well that is
        // (188,127), whose red must exceed 100.
        const QPoint frame(well.center().x(), well.top() - 5);
        EXPECT_GT(qRed(skin.pixel(frame)), 100) << "frame above " << well.x() << "," << well.y();
    }
}

TEST_F(SkinPicture, TitleLettersAreCutOutOfTheShape) {
    // Magenta pixels with panel on both sides of them in the title rows.
    std::vector<QPoint> holes;
    // A magenta pixel counts only in rows where x=30 and x=580 are panel, so the hole is enclosed
    // by panel and is not the outer margin.
    for (int y = 25; y < 60; ++y)
        for (int x = 60; x < 400; ++x)
            if (magenta(skin, x, y) && !magenta(skin, 30, y) && !magenta(skin, 580, y)) holes.emplace_back(x, y);
    ASSERT_GT(holes.size(), 300u);

    // The runs must stay below kShapeRunRoom, and none of the collected holes may fall inside
    // their union.
    const std::vector<QRect> runs = shapeRuns(skin, {0, 0});
    EXPECT_LT(runs.size(), std::size_t(kShapeRunRoom));
    const QRegion shape = regionOfRuns(runs);
    for (QPoint hole : holes) ASSERT_FALSE(shape.contains(hole)) << hole.x() << "," << hole.y();
    EXPECT_TRUE(shape.contains(QPoint(30, 100)));
    EXPECT_FALSE(shape.contains(QPoint(0, 0)));
}

}  // namespace

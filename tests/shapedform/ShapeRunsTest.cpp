/*
 * Checks shapeRuns, which turns a picture into one-pixel-high rectangles over horizontal runs of
 * opaque pixels, shifted by an origin, with the top-left pixel's colour counting as transparent;
 * and regionOfRuns, which joins the runs into a QRegion. Cases cover full rows, several runs in a
 * row, runs reaching the right edge, a null picture and more runs than kShapeRunRoom.
 */
#include <gtest/gtest.h>

#include "PictureRows.h"
#include "ShapeRuns.h"

namespace {

// The name becomes the test name; runs lists the expected rectangles row by row, left to right.
struct RunCase {
    const char* name;
    QImage picture;
    QPoint origin;
    std::vector<QRect> runs;
};

class ShapeRunsCases : public ::testing::TestWithParam<RunCase> {};

TEST_P(ShapeRunsCases, RunsFollowTheOpaquePixels) {
    const RunCase& c = GetParam();
    EXPECT_EQ(shapeRuns(c.picture, c.origin), c.runs);
}

// In "tktt", "ttrk" t is transparent: row 0 gives k alone at x 1, and row 1 joins r and k into one
// run at x 2, width 2, so differing opaque colours share a run.
INSTANTIATE_TEST_SUITE_P(
    Pictures, ShapeRunsCases,
    ::testing::Values(
        RunCase{"WhiteTopLeftCutsEveryWhitePixel",
                pictureOf({"wwkw", "kkkk"}),
                {0, 0},
                {QRect(2, 0, 1, 1), QRect(0, 1, 4, 1)}},
        RunCase{"AnyTopLeftColourIsTransparent",
                pictureOf({"tktt", "ttrk"}),
                {0, 0},
                {QRect(1, 0, 1, 1), QRect(2, 1, 2, 1)}},
        RunCase{"RowWithoutOpaquePixelsAddsNothing", pictureOf({"mm", "mm", "mk"}), {0, 0}, {QRect(1, 2, 1, 1)}},
        RunCase{"RunReachingTheRightEdgeIsKept", pictureOf({"mkk"}), {0, 0}, {QRect(1, 0, 2, 1)}},
        RunCase{"SeveralRunsInOneRow",
                pictureOf({"mkmkkmw"}),
                {0, 0},
                {QRect(1, 0, 1, 1), QRect(3, 0, 2, 1), QRect(6, 0, 1, 1)}},
        RunCase{"OriginShiftsEveryRun", pictureOf({"mk", "km"}), {10, 20}, {QRect(11, 20, 1, 1), QRect(10, 21, 1, 1)}},
        RunCase{"AllTransparentGivesNoRun", pictureOf({"www", "www"}), {0, 0}, {}},
        RunCase{"NullPictureGivesNoRun", QImage(), {0, 0}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Odd columns black, even ones magenta, which is the top-left colour: 100 runs a row over 260
// rows; passing kShapeRunRoom must drop none, and the last run sits at column 199 of row 259.
TEST(ShapeRuns, PictureWithMoreRunsThanTheRoomKeepsItsWholeOutline) {
    // Every other pixel opaque: 100 runs a row, 26,000 in all.
    QImage picture(200, 260, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, x % 2 ? qRgb(0, 0, 0) : qRgb(255, 0, 255));

    const std::vector<QRect> runs = shapeRuns(picture, {0, 0});
    ASSERT_GT(runs.size(), std::size_t(kShapeRunRoom));
    EXPECT_EQ(runs.size(), 26000u);
    EXPECT_EQ(runs.back(), QRect(199, 259, 1, 1));

    const QRegion region = regionOfRuns(runs);
    EXPECT_TRUE(region.contains(QPoint(199, 259)));
    EXPECT_FALSE(region.contains(QPoint(198, 259)));
}

// Each pixel, shifted by the origin (5, 5), must be in the region exactly when it isn't magenta,
// the top-left colour here; no runs give an empty region.
TEST(ShapeRuns, RegionCoversExactlyTheRuns) {
    const QImage picture = pictureOf({"mkkm", "mmmm", "kmmk"});
    const QRegion region = regionOfRuns(shapeRuns(picture, {5, 5}));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            EXPECT_EQ(region.contains(QPoint(5 + x, 5 + y)), picture.pixel(x, y) != qRgb(255, 0, 255)) << x << "," << y;
    EXPECT_TRUE(regionOfRuns({}).isEmpty());
}

}  // namespace

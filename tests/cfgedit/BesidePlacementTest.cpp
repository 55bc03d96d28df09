/*
 * Checks besideRect, which puts a window of a wanted size beside an owner rectangle within a
 * screen: to the right, else to the left, else below at the owner's width, else flush with the
 * screen's right edge.
 */
#include <gtest/gtest.h>

#include "BesidePlacement.h"

namespace {

TEST(BesidePlacement, RightThenLeftThenBelowThenOverTheEdge) {
    const QSize wanted(484, 453);
    struct Case {
        const char* what;
        QRect screen;
        QRect owner;
        QRect expected;
    };
    // An 8-pixel gap is kept. The owner ends at 1292, so the right side starts at 1300, and the
    // left one at 900 − 8 − 484 = 408.
    const Case cases[] = {
        {"room on the right", {0, 0, 1920, 1080}, {631, 315, 661, 453}, {1300, 315, 484, 453}},
        {"narrowed to the room on the right", {0, 0, 1700, 1080}, {631, 315, 661, 453}, {1300, 315, 400, 453}},
        {"room on the left only", {0, 0, 1600, 1080}, {900, 100, 661, 453}, {408, 100, 484, 453}},
        {"neither side: below, as wide", {0, 0, 1280, 1024}, {311, 287, 661, 453}, {311, 748, 661, 276}},
        {"no room at all: over the right part", {0, 0, 800, 600}, {71, 75, 661, 453}, {316, 75, 484, 453}},
        {"kept on the screen vertically", {0, 0, 1920, 600}, {631, 400, 661, 453}, {1300, 147, 484, 453}},
    };
    for (const Case& c : cases) EXPECT_EQ(besideRect(c.owner, wanted, c.screen), c.expected) << c.what;
}

}  // namespace

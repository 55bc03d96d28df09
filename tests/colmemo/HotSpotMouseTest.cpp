// The hand cursor over hot spots and the text a click reports.
#include <QTest>

#include "EditQueries.h"
#include "MemoFixture.h"
#include "ScreenCursor.h"

namespace {

class HotSpotMouse : public MemoFixture {
protected:
    HotSpotMouse() {
        THotSpot& hs = memo.HotSpot();
        hs.Active = true;
        hs.BeginChar = '<';
        hs.EndChar = '>';
        memo.OnHotSpotClick = [this](TColorMemo* sender, const std::string& src) {
            EXPECT_EQ(sender, &memo);
            clicked.push_back(src);
        };
        // "<a\r\nb> x <weapon 5> y": a hot spot over two lines, then one on line 1.
        setText("<a\r\nb> x <weapon 5> y");
    }
    void moveTo(int index) { QTest::mouseMove(memo.viewport(), cellCenter(index)); }
    void release(int index, Qt::MouseButton button) {
        QTest::mousePress(memo.viewport(), button, {}, cellCenter(index));
        QTest::mouseRelease(memo.viewport(), button, {}, cellCenter(index));
    }
    std::vector<std::string> clicked;
};

TEST_F(HotSpotMouse, TheHandFollowsTheMouseOverHotSpots) {
    moveTo(12);  // inside "weapon 5"
    EXPECT_EQ(memo.Cursor(), crHotSpot);
    const QCursor hand = memo.viewport()->cursor();
    EXPECT_EQ(hand.shape(), Qt::BitmapCursor);
    EXPECT_EQ(hand.hotSpot(), QPoint(13, 9));
    EXPECT_EQ(hand.pixmap().size(), QSize(32, 32));

    moveTo(20);  // "y"
    EXPECT_EQ(memo.Cursor(), screen::crDefault);
    moveTo(9);  // on the opening marker
    EXPECT_EQ(memo.Cursor(), screen::crDefault);
    moveTo(1);  // first line of the two-line hot spot: no closing marker to its right
    EXPECT_EQ(memo.Cursor(), screen::crDefault);
}

TEST_F(HotSpotMouse, ClicksReportTheHotSpotText) {
    moveTo(12);
    release(12, Qt::LeftButton);
    moveTo(18);  // on the closing marker: text up to the mouse only
    release(18, Qt::RightButton);
    moveTo(4);  // last line of the two-line hot spot
    release(4, Qt::LeftButton);
    EXPECT_EQ(clicked, (std::vector<std::string>{"weapon 5", "weapon 5", "b"}));
}

TEST_F(HotSpotMouse, InactiveHotSpotsNeitherChangeTheCursorNorReport) {
    memo.HotSpot().Active = false;
    moveTo(12);
    release(12, Qt::LeftButton);
    EXPECT_EQ(memo.Cursor(), screen::crDefault);
    EXPECT_TRUE(clicked.empty());
}

}  // namespace

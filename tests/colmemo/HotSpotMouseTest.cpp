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
        SetText("<a\r\nb> x <weapon 5> y");
    }
    void MoveTo(int index) { QTest::mouseMove(memo.viewport(), CellCenter(index)); }
    void Release(int index, Qt::MouseButton button) {
        QTest::mousePress(memo.viewport(), button, {}, CellCenter(index));
        QTest::mouseRelease(memo.viewport(), button, {}, CellCenter(index));
    }
    std::vector<std::string> clicked;
};

TEST_F(HotSpotMouse, TheHandFollowsTheMouseOverHotSpots) {
    MoveTo(12);  // inside "weapon 5"
    EXPECT_EQ(memo.Cursor(), crHotSpot);
    const QCursor hand = memo.viewport()->cursor();
    EXPECT_EQ(hand.shape(), Qt::BitmapCursor);
    EXPECT_EQ(hand.hotSpot(), QPoint(13, 9));
    EXPECT_EQ(hand.pixmap().size(), QSize(32, 32));

    MoveTo(20);  // "y"
    EXPECT_EQ(memo.Cursor(), screen::crDefault);
    MoveTo(9);  // on the opening marker
    EXPECT_EQ(memo.Cursor(), screen::crDefault);
    MoveTo(1);  // first line of the two-line hot spot: no closing marker to its right
    EXPECT_EQ(memo.Cursor(), screen::crDefault);
}

TEST_F(HotSpotMouse, ClicksReportTheHotSpotText) {
    MoveTo(12);
    Release(12, Qt::LeftButton);
    MoveTo(18);  // on the closing marker: text up to the mouse only
    Release(18, Qt::RightButton);
    MoveTo(4);  // last line of the two-line hot spot
    Release(4, Qt::LeftButton);
    EXPECT_EQ(clicked, (std::vector<std::string>{"weapon 5", "weapon 5", "b"}));
}

TEST_F(HotSpotMouse, InactiveHotSpotsNeitherChangeTheCursorNorReport) {
    memo.HotSpot().Active = false;
    MoveTo(12);
    Release(12, Qt::LeftButton);
    EXPECT_EQ(memo.Cursor(), screen::crDefault);
    EXPECT_TRUE(clicked.empty());
}

}  // namespace

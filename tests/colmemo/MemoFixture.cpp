/*
 * Sets up the fixture's recording memo as a shown, focused 420×200 window in a 12-point monospaced
 * font, white on black, and waits until it is exposed so grabs show a real paint. setText puts
 * bytes in through the edit helpers, then runs pending events before clearing the recorded passes,
 * so a test starts with none. addRule appends a rule, fills the key list its type uses, and flags
 * the rules for recompiling. The remaining helpers build long test lines, grab the viewport and
 * count pixels close to a colour.
 */
#include "MemoFixture.h"

#include <QApplication>
#include <QTest>

#include "EditQueries.h"
#include "MemoCells.h"
#include "TestFiles.h"

MemoFixture::MemoFixture() {
    memo.resize(420, 200);
    memo.setFont(QFont("DejaVu Sans Mono", 12));
    memo.SetColor(colors::clBlack);
    memo.SetFontColor(colors::clWhite);
    memo.show();
    QApplication::setActiveWindow(&memo);
    memo.setFocus();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&memo));
}

void MemoFixture::setText(const std::string& bytes) {
    edit::setText(memo, bytes);
    // Runs the events the new text queued first, so the passes they ask for are recorded now and
    // dropped by the clear below.
    QApplication::processEvents();
    memo.passes.clear();
}

TColorRule& MemoFixture::addRule(TKeyDrawingType type, const std::string& list, int zOrder) {
    TColorRule& rule = memo.ColorRules().Add();
    rule.KeyDrawingType = type;
    rule.ZOrder = std::uint8_t(zOrder);
    // dtKeyShow uses Keywords, dtBeginEnd uses KeyBegEndLst, and every other type falls to
    // KeyLineEndLst.
    TStrings& lines = type == dtKeyShow    ? rule.Keywords()
                      : type == dtBeginEnd ? rule.KeyBegEndLst()
                                           : rule.KeyLineEndLst();
    lines.push_back(list);
    memo.ColorRules().NeedCompile = true;
    return rule;
}

std::string MemoFixture::longLine(int length) {
    std::string line;
    // Whole pieces are appended until the line is at least length long, then it is cut to exactly
    // length; pieces 0, 7, 14… carry "// c ".
    for (int i = 0; int(line.size()) < length; ++i)
        line +=
            "bind x \"+jump; cg_fov r_flares " + std::to_string(i) + "\"\t" + w1251("эхо ") + (i % 7 ? "" : "// c ");
    return line.substr(0, length);
}

QImage MemoFixture::screenshot() { return memo.viewport()->grab().toImage(); }

QRect MemoFixture::cellsOf(int index, int count) const { return ::cellsOf(memo, index, count); }

QPoint MemoFixture::cellCenter(int index) const { return ::cellCenter(memo, index); }

int MemoFixture::pixelCount(const QImage& image, const QRect& rect, QColor colour) {
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Colour distance is the sum of channel differences: (230,10,5) against red gives
            // 25+10+5 = 40, which is not below 40, so it is not counted.
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) <
                40)
                ++n;
        }
    return n;
}

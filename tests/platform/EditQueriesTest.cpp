// The edit-control queries in the program's index space (CR LF between lines).
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "EditPositions.h"
#include "EditQueries.h"
#include "QtText.h"
#include "TestFiles.h"

namespace {

// Lines: "bind" 0..3 (CR LF 4, 5), "" 6 (CR LF 6, 7), "\tэхо x" 8..13
// (CR LF 14, 15), "last" 16..19; 20 characters.
const std::string kText = w1251("bind\r\n\r\n\tэхо x\r\nlast");

class EditQueries : public ::testing::Test {
protected:
    void SetUp() override {
        memo.setLineWrapMode(QPlainTextEdit::NoWrap);
        memo.setFont(QFont("DejaVu Sans Mono", 10));
        memo.resize(300, 200);
        edit::setText(memo, kText);
        memo.show();
    }
    QPlainTextEdit memo;
};

TEST_F(EditQueries, TextComesBackInIndexSpace) {
    EXPECT_EQ(edit::text(memo), kText);
    EXPECT_EQ(edit::textLength(memo), 20);
    EXPECT_EQ(edit::lineText(memo, 2), w1251("\tэхо x"));
    std::string part = "old contents";
    edit::copyLines(memo, 1, 2, part);
    EXPECT_EQ(part, w1251("\r\n\tэхо x\r\n"));
    edit::copyLines(memo, 3, 9, part);
    EXPECT_EQ(part, "last");
}

TEST_F(EditQueries, LineIndexAndLineFromChar) {
    const int starts[] = {0, 6, 8, 16};
    for (int line = 0; line < 4; ++line) EXPECT_EQ(edit::lineIndex(memo, line), starts[line]);
    EXPECT_EQ(edit::lineIndex(memo, 4), -1);
    EXPECT_EQ(edit::lineIndex(memo, -5), -1);

    const std::pair<int, int> lineOf[] = {{0, 0}, {4, 0},  {5, 0},  {6, 1},  {7, 1},
                                          {8, 2}, {15, 2}, {16, 3}, {20, 3}, {500, 3}};
    for (auto [index, line] : lineOf) EXPECT_EQ(edit::lineFromChar(memo, index), line) << index;
}

TEST_F(EditQueries, LineLengthOfTheLineHoldingTheIndex) {
    const std::pair<int, int> lengths[] = {{0, 4}, {5, 4}, {6, 0}, {7, 0}, {9, 6}, {19, 4}, {20, 4}, {21, 0}, {-1, 0}};
    for (auto [index, length] : lengths) EXPECT_EQ(edit::lineLength(memo, index), length) << index;
}

TEST_F(EditQueries, LineCountsWithAndWithoutAFinalEmptyLine) {
    struct Case {
        const char* text;
        int lines;
        int listLines;
    };
    const Case cases[] = {{"", 1, 0}, {"a", 1, 1}, {"a\r\n", 2, 1}, {"a\r\n\r\nb", 3, 3}};
    for (const Case& c : cases) {
        edit::setText(memo, c.text);
        EXPECT_EQ(edit::lineCount(memo), c.lines) << c.text;
        EXPECT_EQ(edit::listLineCount(memo), c.listLines) << c.text;
    }
}

TEST_F(EditQueries, SelectionAcrossLineBreaks) {
    edit::setSelection(memo, 3, 6);  // "d", two breaks, the tab
    EXPECT_EQ(edit::selStart(memo), 3);
    EXPECT_EQ(edit::selLength(memo), 6);
    EXPECT_EQ(fromQString(memo.textCursor().selectedText()).size(), 4u);  // Qt counts a break once

    edit::setSelection(memo, 5, 0);  // on the LF: the end of line 0
    EXPECT_EQ(edit::selStart(memo), 4);
    EXPECT_EQ(edit::selLength(memo), 0);
}

TEST_F(EditQueries, PositionsOfCharactersAndBack) {
    const int h = edit::lineHeight(memo);
    EXPECT_GE(h, QFontMetrics(memo.font()).height());
    const QPoint first = edit::posFromChar(memo, 0);
    EXPECT_GT(edit::posFromChar(memo, 1).x(), first.x());
    EXPECT_EQ(edit::posFromChar(memo, 8).y(), first.y() + 2 * h);
    EXPECT_EQ(edit::posFromChar(memo, 16).y(), first.y() + 3 * h);
    // A line break stands where the line ends.
    EXPECT_EQ(edit::posFromChar(memo, 4), edit::posFromChar(memo, 5));
    EXPECT_EQ(edit::posFromChar(memo, 4).y(), first.y());
    EXPECT_GT(edit::posFromChar(memo, 4).x(), edit::posFromChar(memo, 3).x());
    EXPECT_EQ(edit::posFromChar(memo, 21), QPoint(-1, -1));

    for (int index : {0, 2, 8, 9, 11, 13, 16, 19}) {
        const edit::CharAtPoint hit = edit::charFromPos(memo, edit::posFromChar(memo, index) + QPoint(1, 1));
        EXPECT_EQ(hit.charIndex, index);
        EXPECT_EQ(hit.line, edit::lineFromChar(memo, index));
    }
}

TEST_F(EditQueries, FirstVisibleLineFollowsTheScroll) {
    std::string many;
    for (int i = 0; i < 100; ++i) many += "line\r\n";
    edit::setText(memo, many);
    EXPECT_EQ(edit::firstVisibleLine(memo), 0);
    memo.verticalScrollBar()->setValue(10);
    EXPECT_EQ(edit::firstVisibleLine(memo), 10);
    const int y = edit::posFromChar(memo, edit::lineIndex(memo, 10)).y();
    EXPECT_GE(y, 0);
    EXPECT_LT(y, edit::lineHeight(memo));
    EXPECT_LT(edit::posFromChar(memo, edit::lineIndex(memo, 9)).y(), 0);
}

TEST_F(EditQueries, EveryByteSurvivesTheRoundTrip) {
    std::string bytes;
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n') bytes.push_back(char(b));
    edit::setText(memo, bytes);
    EXPECT_EQ(edit::text(memo), bytes);  // no-break space and C1 bytes too
}

}  // namespace

namespace {

// The positions of one paint must be the edit control's own, everywhere.
TEST_F(EditQueries, PaintPositionsMatchTheControls) {
    std::string many;
    for (int i = 0; i < 60; ++i) many += i % 3 ? w1251("\tэхо line\r\n") : std::string("\r\n");
    edit::setText(memo, many);
    memo.verticalScrollBar()->setValue(7);
    memo.horizontalScrollBar()->setValue(3);
    EditPositions positions(memo);
    // Lines below, above and far from the first one asked for. (Far below the
    // window the control stops measuring; only the visible lines count there.)
    for (int line : {9, 10, 14, 8, 2, 0}) {
        const int start = edit::lineIndex(memo, line);
        for (int index = start; index <= start + edit::lineLength(memo, start) + 2; ++index) {
            EXPECT_EQ(positions.posFromChar(index), edit::posFromChar(memo, index)) << index;
            EXPECT_EQ(positions.lineTop(index), edit::posFromChar(memo, index).y()) << index;
            EXPECT_EQ(positions.exactPosFromChar(index), edit::exactPosFromChar(memo, index)) << index;
        }
    }
}

// A line first asked for at its CR or LF is still placed from its first character.
TEST_F(EditQueries, PaintPositionsOfALineFirstAskedForAtItsLineBreak) {
    edit::setText(memo, w1251("эхо\r\nbind x\r\n"));
    for (const int lineBreak : {3, 4}) {
        EditPositions positions(memo);
        positions.lineTop(lineBreak);
        for (int index = 4; index >= 0; --index)
            EXPECT_EQ(positions.posFromChar(index), edit::posFromChar(memo, index)) << lineBreak << ", " << index;
    }
}

}  // namespace

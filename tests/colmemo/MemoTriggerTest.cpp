// What starts a colour pass, observed through RedrawColors.
#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <initializer_list>

#include "EditQueries.h"
#include "MemoFixture.h"

namespace {

using Passes = std::vector<std::string>;

// Every test here starts with one red keyword rule, two lines of text and the caret at index 3
// inside "bind", with no pass recorded.
class MemoTriggers : public MemoFixture {
protected:
    MemoTriggers() {
        addRule(dtKeyShow, "bind;red", 1);
        setText("bind abc\r\nline two");
        caret(3);
    }
    // Clears after moving, so the passes the move itself asked for never reach the test's
    // expectations.
    void caret(int index) {
        edit::setSelection(memo, index, 0);
        memo.passes.clear();
    }
    QPoint at(int index) { return cellCenter(index); }
};

// A single typed character must ask only for a pass over the caret's line.
TEST_F(MemoTriggers, TypingOneCharacterRedrawsTheCaretLine) {
    QTest::keyClick(&memo, 'x');
    EXPECT_EQ(memo.passes, Passes{"caret"});
    memo.passes.clear();
    memo.insertPlainText("y");  // a paste of one character counts as typing
    EXPECT_EQ(memo.passes, Passes{"caret"});
}

// Return, Backspace, Delete and a two-character insert must each give exactly one full pass.
TEST_F(MemoTriggers, OtherEditsRedrawEverything) {
    const std::function<void()> edits[] = {
        [&] { QTest::keyClick(&memo, Qt::Key_Return); },
        [&] { QTest::keyClick(&memo, Qt::Key_Backspace); },
        [&] { QTest::keyClick(&memo, Qt::Key_Delete); },
        [&] { memo.insertPlainText("ab"); },
    };
    for (const auto& edit : edits) {
        QTest::keyClick(&memo, 'x');  // the remembered counts follow every change
        memo.passes.clear();
        edit();
        EXPECT_EQ(memo.passes, Passes{"full"});
    }
}

// With RedrawAlways set, even one typed character gives a full pass instead of a caret pass.
TEST_F(MemoTriggers, RedrawAlwaysMakesEveryChangeFull) {
    memo.RedrawAlways = true;
    QTest::keyClick(&memo, 'x');
    EXPECT_EQ(memo.passes, Passes{"full"});
}

// Selection starts at 1 with length 3; OnKeyDown must already see it collapsed to its end (1+3 =
// 4), and Left then leaves the caret at 3 with one full pass.
TEST_F(MemoTriggers, NavigationKeyCollapsesTheSelectionFirst) {
    setText("abcdef");
    edit::setSelection(memo, 1, 3);
    memo.passes.clear();
    int selAtKeyDown = -1;
    memo.OnKeyDown = [&](TColorMemo*, QKeyEvent*) { selAtKeyDown = edit::selStart(memo); };
    QTest::keyClick(&memo, Qt::Key_Left);
    EXPECT_EQ(selAtKeyDown, 4);
    EXPECT_EQ(edit::selStart(memo), 3);
    EXPECT_EQ(edit::selLength(memo), 0);
    EXPECT_EQ(memo.passes, Passes{"full"});
}

// Moving with Shift held records nothing; releasing Shift alone gives one full pass, and a release
// with Ctrl still in the modifiers gives none.
TEST_F(MemoTriggers, ShiftSelectsWithoutAPassUntilReleased) {
    // Sent one by one: QTest would add Shift presses and releases of its own.
    const auto send = [&](QEvent::Type type, int key, Qt::KeyboardModifiers mods) {
        QKeyEvent e(type, key, mods);
        QApplication::sendEvent(&memo, &e);
    };
    send(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    send(QEvent::KeyPress, Qt::Key_Left, Qt::ShiftModifier);
    send(QEvent::KeyRelease, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(edit::selLength(memo), 1);
    EXPECT_TRUE(memo.passes.empty());
    send(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(memo.passes, Passes{"full"});
    memo.passes.clear();
    send(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier | Qt::ControlModifier);  // Ctrl still down
    EXPECT_TRUE(memo.passes.empty());
}

// A right click, a Ctrl+left press and a plain move record nothing; the Ctrl+left release gives
// one full pass.
TEST_F(MemoTriggers, MouseButtons) {
    QWidget* vp = memo.viewport();
    QTest::mousePress(vp, Qt::RightButton, {}, at(1));
    QTest::mouseRelease(vp, Qt::RightButton, {}, at(1));
    EXPECT_TRUE(memo.passes.empty());

    QTest::mousePress(vp, Qt::LeftButton, Qt::ControlModifier, at(1));
    EXPECT_TRUE(memo.passes.empty());
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::ControlModifier, at(1));
    EXPECT_EQ(memo.passes, Passes{"full"});

    memo.passes.clear();
    int clicks = 0;
    memo.OnClick = [&](TColorMemo*) { ++clicks; };
    // A plain left click on the second line gives two full passes and exactly one OnClick call.
    QTest::mouseClick(vp, Qt::LeftButton, {}, at(12));
    EXPECT_EQ(memo.passes, (Passes{"full", "full"}));
    EXPECT_EQ(clicks, 1);

    memo.passes.clear();
    QTest::mouseMove(vp, at(2));
    EXPECT_TRUE(memo.passes.empty());
}

// The scroll handler writes straight into order, and the recorded passes are appended after it, so
// exactly one event and one full pass are expected.
TEST_F(MemoTriggers, ScrollRaisesItsEventThenAFullPass) {
    std::string text;
    for (int i = 0; i < 100; ++i) text += "bind line\r\n";
    setText(text);
    Passes order;
    memo.OnVScroll = [&](TColorMemo*) { order.push_back("vscroll"); };
    memo.verticalScrollBar()->setValue(10);
    order.insert(order.end(), memo.passes.begin(), memo.passes.end());
    EXPECT_EQ(order, (Passes{"vscroll", "full"}));
}

// Setting the same limit again keeps the array's contents (Color 42 survives); a limit of 0
// empties it.
TEST_F(MemoTriggers, ColorLimMaxKeepsOrReleasesTheArray) {
    memo.SetColorLimMax(3);
    memo.drawArray()[1].Color = 42;
    memo.SetColorLimMax(3);
    EXPECT_EQ(memo.drawArray()[1].Color, 42u);
    memo.SetColorLimMax(0);
    EXPECT_TRUE(memo.drawArray().empty());
}

}  // namespace

namespace {

// What is on the screen after the trigger's own repaints: the window's backing store.
QImage onScreen(QWidget& w) {
    // grabWindow takes coordinates inside the top-level window, so the viewport's offset there
    // selects its area.
    const QPoint at = w.mapTo(w.window(), QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(w.window()->winId(), at.x(), at.y(), w.width(), w.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// After each trigger and its queued repaints, what the window shows must equal a fresh whole paint
// of the viewport, so a partial repaint cannot leave stale pixels.
void expectTheWholePictureAfterEach(TColorMemo& memo, std::initializer_list<std::function<void()>> triggers) {
    for (const auto& trigger : triggers) {
        trigger();
        QApplication::processEvents();  // the caret keeps its phase: no timer runs in between
        EXPECT_EQ(onScreen(*memo.viewport()), memo.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32));
    }
}

// Thirty lines each with a keyword, a quoted value and a comment; the triggers run in order, each
// starting from the state the one before left.
TEST_F(MemoTriggers, TriggersLeaveTheSamePictureAsAFullPaint) {
    std::string text;
    for (int i = 0; i < 30; ++i) text += "bind \"x\" // c\r\n";
    setText(text);
    caret(edit::lineIndex(memo, 3));
    expectTheWholePictureAfterEach(
        memo, {
                  [&] { QTest::keyClicks(&memo, "bind "); },  // typed keyword turns red at once
                  [&] { QTest::keyClick(&memo, Qt::Key_Return); },
                  [&] { QTest::keyClick(&memo, Qt::Key_Down); },
                  [&] { memo.verticalScrollBar()->setValue(4); },
                  [&] { QTest::mouseClick(memo.viewport(), Qt::LeftButton, {}, at(edit::lineIndex(memo, 6) + 2)); },
              });
}

// Lines of 5000, 4000 and 5000 characters with the caret 2500 into the second, so every trigger
// happens with the view scrolled far along.
TEST_F(MemoTriggers, TriggersFarAlongLongLines) {
    addRule(dtBeginEnd, "\";\";lime", 0);
    setText(longLine(5000) + "\r\n" + longLine(4000) + "\r\n" + longLine(5000));
    caret(edit::lineIndex(memo, 1) + 2500);
    expectTheWholePictureAfterEach(
        memo, {
                  [&] { QTest::keyClicks(&memo, "bind "); },
                  [&] { memo.caret().blink(); },
                  [&] { QTest::keyClick(&memo, Qt::Key_Backspace); },
                  [&] { memo.horizontalScrollBar()->setValue(memo.horizontalScrollBar()->value() + 45); },
                  [&] {
                      QTest::mouseClick(memo.viewport(), Qt::LeftButton, {},
                                        QPoint(150, at(edit::lineIndex(memo, 2)).y()));
                  },
                  [&] { memo.caret().blink(); },
              });
}

// On a 40000-character line with the caret at 20000, each of two blinks must repaint something,
// and only within the one-pixel column at the left edge of the caret's rectangle.
TEST_F(MemoTriggers, CaretBlinkRepaintsTheCaretAlone) {
    setText(longLine(40000));
    caret(20000);
    QApplication::processEvents();
    for (int blink = 0; blink < 2; ++blink) {
        memo.painted.clear();
        memo.caret().blink();
        QApplication::processEvents();
        const QRect r = memo.cursorRect();
        ASSERT_FALSE(memo.painted.empty());
        // Anything left after removing that column is a repaint outside the caret.
        for (const QRegion& painted : memo.painted)
            EXPECT_TRUE(painted.subtracted(QRect(r.left(), r.top(), 1, r.height())).isEmpty()) << blink;
    }
}

}  // namespace

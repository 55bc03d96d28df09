// The colour pass as it shows on the real widget: pixels read with grab().
#include <QApplication>
#include <QInputMethodEvent>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextEdit>
#include <functional>

#include "EditQueries.h"
#include "MemoFixture.h"
#include "RecordingServices.h"
#include "TestFiles.h"

namespace {

const QColor kRed(255, 0, 0), kLime(0, 255, 0), kYellow(255, 255, 0), kAqua(0, 255, 255), kWhite(255, 255, 255);

// The edit control alone, as the memo sets it up: font, size, colours, text;
// no caret, the memo's own is drawn apart.
struct BareEdit : QPlainTextEdit {
    BareEdit(const TColorMemo& memo, const std::string& text) {
        setLineWrapMode(NoWrap);
        setCursorWidth(0);
        setFont(memo.font());
        QPalette p = memo.palette();
        p.setColor(QPalette::Text, kWhite);
        setPalette(p);
        resize(memo.size());
        show();
        edit::setText(*this, text);
    }
    QImage screenshot() { return viewport()->grab().toImage(); }
};

class MemoPaint : public MemoFixture {
protected:
    // Where two colours compete for the same cells, only the winner shows.
    static void expectColouredBy(const QImage& shot, const QRect& cells, QColor winner, QColor loser) {
        EXPECT_EQ(pixelCount(shot, cells, loser), 0);
        EXPECT_GT(pixelCount(shot, cells, winner), 10);
    }
    // What a paint of part alone shows there.
    QImage paintedAlone(QRect part) {
        QImage painted(memo.viewport()->size(), QImage::Format_RGB32);
        painted.fill(Qt::magenta);
        memo.viewport()->render(&painted, part.topLeft(), QRegion(part));
        return painted.copy(part);
    }
};

TEST_F(MemoPaint, KeywordInItsColourOverABlackMemo) {
    addRule(dtKeyShow, "bind;red", 1);
    setText(w1251("bind x\r\nэхо bind"));
    const QImage shot = screenshot();
    EXPECT_GT(pixelCount(shot, cellsOf(0, 4), kRed), 10);
    EXPECT_EQ(pixelCount(shot, cellsOf(5, 1), kRed), 0);
    EXPECT_GT(pixelCount(shot, cellsOf(5, 1), kWhite), 5);  // plain text stays the edit control's
    EXPECT_GT(pixelCount(shot, cellsOf(12, 4), kRed), 10);  // after Cyrillic on the second line
}

TEST_F(MemoPaint, ColouredTextLandsExactlyOnTheGlyphs) {
    setText("bind x\r\n\tbind \"y\"");
    const QImage plain = screenshot();
    // Every character coloured in the font's own colour: nothing may move.
    addRule(dtKeyShow, "bind;white", 1);
    addRule(dtBeginEnd, "\";\";white", 0);
    memo.SetWantTabs(true);
    EXPECT_EQ(screenshot(), plain);
}

// The memo draws the text itself: it must look exactly as the edit control's
// own, plain, coloured in the font colour and selected, in a fixed and a
// proportional font, at the start of the lines and scrolled far along them.
TEST_F(MemoPaint, TextLooksExactlyAsTheEditControlDrawsIt) {
    const std::string text =
        w1251("bind x\r\n\tэхо \"y\"\r\n\r\nlast " + std::string(60, 'w') + " bind\r\n") + longLine(3000);
    const int longStart = int(text.size()) - 3000;
    for (const char* family : {"DejaVu Sans Mono", "DejaVu Sans"}) {
        memo.setFont(QFont(family, 12));
        memo.ColorRules().Clear();
        BareEdit bare(memo, text);
        setText(text);
        memo.clearFocus();  // no caret; an unfocused selection on both
        QScrollBar& sideways = *memo.horizontalScrollBar();
        const auto expectSame = [&](const char* what) {
            for (int scrolled : {0, 37, sideways.maximum() / 2, sideways.maximum()}) {
                sideways.setValue(scrolled);
                bare.horizontalScrollBar()->setValue(scrolled);
                // Inside the long line, where it shows, between blanks: the edit
                // control clips what unselected glyphs reach into a selection,
                // the memo does not.
                const int shown = edit::charFromPos(memo, QPoint(100, cellsOf(longStart, 1).center().y())).charIndex;
                const int word = int(text.find(' ', shown)) + 1, blank = int(text.find(' ', word));
                for (auto [start, length] : {std::pair{0, 0}, {3, 12}, {8, 3}, {word, blank - word}}) {
                    edit::setSelection(memo, start, length);
                    edit::setSelection(bare, start, length);
                    EXPECT_EQ(screenshot(), bare.screenshot())
                        << family << " " << what << " " << start << " " << scrolled;
                }
            }
            sideways.setValue(0);
        };
        expectSame("plain");
        addRule(dtKeyShow, "bind;last;white", 1);
        addRule(dtBeginEnd, "\";\";white", 0);
        addRule(dtBeginLineEnd, "//;white", 2);
        memo.SetWantTabs(true);
        expectSame("coloured white");
        memo.SetWantTabs(false);
    }
}

// A paint of part of the screen (a caret, a typed character) shows there
// exactly what a paint of the whole does, glyphs cut by its edges included.
TEST_F(MemoPaint, PartOfTheScreenPaintsAsTheWhole) {
    addRule(dtKeyShow, "bind;red", 1);
    addRule(dtBeginEnd, "\";\";lime", 0);
    addRule(dtBeginLineEnd, "//;aqua", 2);
    memo.SetWantTabs(true);
    for (const char* family : {"DejaVu Sans Mono", "DejaVu Sans"}) {
        memo.setFont(QFont(family, 12));
        setText(longLine(2000) + "\r\n" + longLine(1500) + "\r\n" + longLine(2500));
        memo.horizontalScrollBar()->setValue(memo.horizontalScrollBar()->maximum() / 2);
        memo.clearFocus();
        const QImage whole = screenshot().convertToFormat(QImage::Format_RGB32);
        const int h = edit::lineHeight(memo);
        // Just left of a j, whose glyph reaches back over its left edge.
        const int j = int(edit::text(memo).find('j', edit::charFromPos(memo, QPoint(150, h / 2)).charIndex));
        const QPoint jAt = edit::posFromChar(memo, j);
        for (const QRect part : {QRect(101, 3, 1, h), QRect(57, h / 2, 7, h), QRect(0, 0, 3, 3 * h),
                                 QRect(203, h, 90, 2), QRect(jAt.x() - 3, jAt.y(), 3, h)})
            EXPECT_EQ(paintedAlone(part), whole.copy(part)) << family << " " << part.x() << "," << part.y();
    }
}

// Glyphs may reach past their line's box: an underscore below the font's
// descent shows in the next line's, an accent above the ascent in the line
// before. Coloured or not, they show as the edit control draws them, and a
// paint of one line's box (the caret's line, after a click or a key) keeps
// what its neighbours' glyphs show there, in their colours.
TEST_F(MemoPaint, GlyphsReachingPastTheirLineShowInEveryPaint) {
    const std::string text =
        w1251("cg_fov 110 // abc_def_ghi\r\ncl_maxpackets 30\r\nabc_def_ghi cg_drawcrosshair 1\r\nЁЙ cg_fov\r\nbind");
    const auto names = [](const std::string& colour) {
        return TStrings{"cg_fov;" + colour, "cl_maxpackets;" + colour, "cg_drawcrosshair;" + colour};
    };
    addRule(dtKeyShow, "", 1).Keywords() = names("white");
    TColorRule& red = addRule(dtKeyShow, "", 1);
    red.Keywords() = names("red");
    std::vector<QFont> fonts{QFont()};
    for (QFont::HintingPreference hinting : {QFont::PreferDefaultHinting, QFont::PreferNoHinting})
        for (int size = 8; size <= 16; ++size) {
            fonts.emplace_back("DejaVu Sans Mono", size);
            fonts.back().setHintingPreference(hinting);
        }
    for (const QFont& font : fonts) {
        const std::string what = font.family().toStdString() + " " + std::to_string(font.pointSize()) + " " +
                                 std::to_string(font.hintingPreference());
        memo.setFont(font);
        BareEdit bare(memo, text);
        setText(text);
        memo.clearFocus();
        red.Enabled = false;
        EXPECT_EQ(screenshot(), bare.screenshot()) << what;
        red.Enabled = true;
        const QImage whole = screenshot().convertToFormat(QImage::Format_RGB32);
        ASSERT_GT(pixelCount(whole, cellsOf(0, 6), kRed), 10) << what;
        for (int line = 0; line < 5; ++line) {
            const int start = edit::lineIndex(memo, line);
            edit::setSelection(memo, start, 0);
            const QRect box(0, edit::posFromChar(memo, start).y(), memo.viewport()->width(), edit::lineHeight(memo));
            EXPECT_EQ(paintedAlone(box), whole.copy(box)) << what << ", line " << line;
        }
    }
}

// The edit control's own marks that are not the selection show too.
TEST_F(MemoPaint, ExtraSelectionsShow) {
    addRule(dtKeyShow, "bind;red", 1);
    setText("bind\r\nbind x\r\nbind");
    QTextEdit::ExtraSelection mark;
    mark.cursor = QTextCursor(memo.document()->findBlockByNumber(1));
    mark.cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    mark.format.setBackground(QColor(0, 0, 255));
    memo.setExtraSelections({mark});
    const QImage shot = screenshot();
    EXPECT_GT(pixelCount(shot, cellsOf(11, 1), QColor(0, 0, 255)), 10);
    EXPECT_EQ(pixelCount(shot, cellsOf(0, 4), QColor(0, 0, 255)), 0);
}

// Text an input method is composing is in the line's layout only; the memo
// shows it, and places the rest of the line, as the edit control does.
TEST_F(MemoPaint, TextBeingComposedShowsAsInTheEditControl) {
    const std::string text = "bind x // y\r\n\r\nz";
    addRule(dtKeyShow, "bind;white", 1);
    addRule(dtBeginLineEnd, "//;white", 2);
    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    const QList<QInputMethodEvent::Attribute> attributes{{QInputMethodEvent::TextFormat, 0, 2, underlined},
                                                         {QInputMethodEvent::Cursor, 2, 1, {}}};
    // Inside a line, at its end, at its start, on an empty line.
    for (int caret : {5, 11, 0, 13}) {
        BareEdit bare(memo, text);
        setText(text);
        for (QPlainTextEdit* e : {static_cast<QPlainTextEdit*>(&memo), static_cast<QPlainTextEdit*>(&bare)}) {
            edit::setSelection(*e, caret, 0);
            QInputMethodEvent composing(QString::fromUtf8("ёж"), attributes);
            QApplication::sendEvent(e, &composing);
        }
        memo.clearFocus();
        EXPECT_EQ(screenshot(), bare.screenshot()) << caret;
    }
}

// What a paint keeps from the last (the runs, the shaped lines) goes as soon
// as anything it came from changes.
TEST_F(MemoPaint, EveryChangeShowsAtTheNextPaint) {
    TColorRule& rule = addRule(dtKeyShow, "bind;red", 1);
    setText("bind x\r\n\tbind");
    const auto shows = [&](QColor colour, int index, int count) {
        return pixelCount(screenshot(), cellsOf(index, count), colour) > 10;
    };
    ASSERT_TRUE(shows(kRed, 0, 4));
    rule.Enabled = false;
    EXPECT_FALSE(shows(kRed, 0, 4));
    rule.Enabled = true;
    rule.Keywords() = {"x;lime"};
    memo.ColorRules().NeedCompile = true;
    EXPECT_TRUE(shows(kLime, 5, 1));
    EXPECT_FALSE(shows(kRed, 0, 4));
    memo.insertPlainText("x ");
    EXPECT_TRUE(shows(kLime, 0, 1));
    EXPECT_TRUE(shows(kLime, 7, 1));
    memo.setFont(QFont("DejaVu Sans Mono", 20));
    EXPECT_TRUE(shows(kLime, 7, 1));
    rule.Keywords() = {"bind;red"};
    memo.ColorRules().NeedCompile = true;
    memo.setTabStopDistance(150);
    EXPECT_TRUE(shows(kRed, 11, 4));  // after the tab on the second line
}

// Lines an edit did not touch keep their glyphs, wherever it moved them;
// those it touched are shaped again.
TEST_F(MemoPaint, EditsMoveTheLinesBelowThem) {
    const std::string text = "first\r\nsecond line\r\nthird\r\nfourth, the longest\r\nfifth";
    BareEdit bare(memo, text);
    setText(text);
    memo.clearFocus();
    const auto at = [](QPlainTextEdit& e, int line, int column) {
        QTextCursor c(e.document()->findBlockByNumber(line));
        c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, column);
        return c;
    };
    const std::vector<std::pair<const char*, std::function<void(QPlainTextEdit&)>>> edits{
        {"line added", [&](QPlainTextEdit& e) { at(e, 1, 0).insertText("new\n"); }},
        {"character typed", [&](QPlainTextEdit& e) { at(e, 2, 3).insertText("w"); }},
        {"line removed",
         [&](QPlainTextEdit& e) {
             QTextCursor c = at(e, 1, 0);
             c.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
             c.removeSelectedText();
         }},
        {"lines joined and split",
         [&](QPlainTextEdit& e) {
             QTextCursor c = at(e, 0, 2);
             c.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, 2);
             c.insertText("a\nb\nc\nd");
         }},
        {"line at the end", [&](QPlainTextEdit& e) { at(e, e.document()->blockCount() - 1, 5).insertText("\nlast"); }},
        {"undone", [](QPlainTextEdit& e) { e.undo(); }},
        {"undone again", [](QPlainTextEdit& e) { e.undo(); }},
    };
    ASSERT_EQ(screenshot(), bare.screenshot());
    for (const auto& [what, edit] : edits) {
        edit(memo);
        edit(bare);
        ASSERT_EQ(edit::text(memo), edit::text(bare)) << what;
        EXPECT_EQ(screenshot(), bare.screenshot()) << what;
    }
}

// A document the memo is given is watched, even one that comes at the
// address of one it showed before.
TEST_F(MemoPaint, ANewDocumentShowsItsOwnText) {
    addRule(dtKeyShow, "bind;red", 1);
    alignas(QTextDocument) std::byte storage[sizeof(QTextDocument)];
    const auto show = [&](const char* text) {
        auto* d = new (storage) QTextDocument;
        d->setDocumentLayout(new QPlainTextDocumentLayout(d));
        d->setPlainText(text);
        memo.setDocument(d);
        return d;
    };
    QTextDocument between;
    between.setDocumentLayout(new QPlainTextDocumentLayout(&between));
    QTextDocument* shown = nullptr;
    for (const char* text : {"bind x", "x bind"}) {
        memo.hide();  // no paint until the next one is in
        if (shown) {
            memo.setDocument(&between);
            shown->~QTextDocument();
        }
        shown = show(text);
        memo.show();
        const int at = int(std::string(text).find("bind"));
        const QImage shot = screenshot();
        EXPECT_GT(pixelCount(shot, cellsOf(at, 4), kRed), 10) << text;
        EXPECT_EQ(pixelCount(shot, cellsOf(at ? 0 : 5, 1), kRed), 0) << text;
    }
    memo.setDocument(nullptr);
    shown->~QTextDocument();
}

TEST_F(MemoPaint, CommentWinsOverAKeywordInside) {
    addRule(dtKeyShow, "bind;red", 1);
    addRule(dtBeginLineEnd, "//;lime", 2);
    setText("x // bind\r\nbind");
    const QImage shot = screenshot();
    expectColouredBy(shot, cellsOf(5, 4), kLime, kRed);
    EXPECT_GT(pixelCount(shot, cellsOf(11, 4), kRed), 10);  // the comment ends with its line
}

TEST_F(MemoPaint, LaterRuleWinsOnEqualPriority) {
    addRule(dtKeyShow, "bind;red", 1);
    addRule(dtKeyShow, "bind;lime", 1);
    setText("bind");
    const QImage shot = screenshot();
    expectColouredBy(shot, cellsOf(0, 4), kLime, kRed);
}

TEST_F(MemoPaint, QuotedValueAndAMultiLineSpan) {
    addRule(dtBeginEnd, "\";\";yellow", 0);
    addRule(dtBeginEnd, "/*;*/;aqua", 0);
    // "a /*b" 0..4, "cc" 7..8, "d*/ e" 11..15, "seta n \"v\"" 18..
    setText("a /*b\r\ncc\r\nd*/ e\r\nseta n \"v\"");
    const QImage shot = screenshot();
    EXPECT_EQ(pixelCount(shot, cellsOf(0, 1), kAqua), 0);
    EXPECT_GT(pixelCount(shot, cellsOf(4, 1), kAqua), 5);
    EXPECT_GT(pixelCount(shot, cellsOf(7, 2), kAqua), 10);
    EXPECT_GT(pixelCount(shot, cellsOf(11, 1), kAqua), 5);
    EXPECT_EQ(pixelCount(shot, cellsOf(15, 1), kAqua), 0);
    EXPECT_GT(pixelCount(shot, cellsOf(25, 3), kYellow), 10);
}

TEST_F(MemoPaint, SpanFromAboveTheWindowColoursItsVisibleLines) {
    addRule(dtBeginEnd, "/*;*/;aqua", 0).KeyMaxHeight = 30;
    std::string text = "/*\r\n";
    for (int i = 0; i < 8; ++i) text += "ccc\r\n";
    setText(text + "*/");
    memo.verticalScrollBar()->setValue(5);  // the span began five lines up
    const QImage shot = screenshot();
    const int line7 = edit::lineIndex(memo, 7);
    EXPECT_GT(pixelCount(shot, cellsOf(line7, 3), kAqua), 10);
}

TEST_F(MemoPaint, SelectionKeepsTheEditControlsHighlight) {
    addRule(dtKeyShow, "bind;red", 1);
    setText("bind");
    edit::setSelection(memo, 0, 2);
    const QImage shot = screenshot();
    const QColor highlight = memo.palette().color(QPalette::Highlight);
    expectColouredBy(shot, cellsOf(0, 2), highlight, kRed);
    EXPECT_GT(pixelCount(shot, cellsOf(2, 2), kRed), 10);
}

TEST_F(MemoPaint, TabInsideAKeyIsLeftToTheEditControl) {
    addRule(dtBeginEnd, "\";\";yellow", 0);
    setText("\"a\tb\"");
    for (bool wantTabs : {true, false}) {
        memo.SetWantTabs(wantTabs);
        const QImage shot = screenshot();
        EXPECT_GT(pixelCount(shot, cellsOf(1, 1), kYellow), 5) << wantTabs;
        EXPECT_GT(pixelCount(shot, cellsOf(3, 1), kYellow), 5) << wantTabs;  // where the edit control put b
        EXPECT_EQ(pixelCount(shot, cellsOf(2, 1), kYellow), 0) << wantTabs;
    }
}

TEST_F(MemoPaint, HotSpotMarkersAndUnderline) {
    THotSpot& hs = memo.HotSpot();
    hs.Active = true;
    hs.BeginChar = '<';
    hs.EndChar = '>';
    hs.Color = colors::clAqua;
    hs.MarkerColor = colors::clRed;
    setText("x <ab> y");
    const QRect text = cellsOf(3, 2);
    const auto underlineRows = [&](const QImage& shot) {
        int rows = 0;
        for (int y = text.center().y(); y <= text.bottom(); ++y)
            if (pixelCount(shot, QRect(text.left(), y, text.width(), 1), kAqua) == text.width()) ++rows;
        return rows;
    };
    QImage shot = screenshot();
    for (int marker : {2, 5}) {  // solid blocks (the underline next door may touch an edge column)
        const QRect block = cellsOf(marker, 1).adjusted(1, 0, -1, 0);
        EXPECT_EQ(pixelCount(shot, block, kRed), block.width() * block.height()) << marker;
    }
    EXPECT_GT(pixelCount(shot, text, kAqua), 10);
    EXPECT_GT(underlineRows(shot), 0);
    hs.Underlined = false;
    shot = screenshot();
    EXPECT_EQ(underlineRows(shot), 0);
    EXPECT_EQ(pixelCount(shot, cellsOf(7, 1), kAqua), 0);
}

TEST_F(MemoPaint, PartlyVisibleBottomLineIsNotColoured) {
    addRule(dtKeyShow, "bind;red", 1);
    std::string text;
    for (int i = 0; i < 40; ++i) text += "bind\r\n";
    setText(text);
    const QImage shot = screenshot();
    const int h = edit::lineHeight(memo), bottom = memo.viewport()->height();
    for (int line = 0; line < 40; ++line) {
        const QRect cells = cellsOf(edit::lineIndex(memo, line), 4);
        if (cells.top() >= bottom) break;
        const bool fits = cells.top() + h < bottom;
        EXPECT_EQ(pixelCount(shot, cells.intersected(shot.rect()), kRed) > 0, fits) << line;
    }
}

TEST_F(MemoPaint, OnDrawKeyDrawsKeywordsInsteadOfTheMemo) {
    addRule(dtKeyShow, "bind;red", 1);
    std::vector<std::pair<std::string, QRect>> calls;
    memo.OnDrawKey = [&](QPainter& canvas, const std::string& key, const QRect& rect, TColor kColor) {
        EXPECT_EQ(canvas.pen().color(), kRed);
        EXPECT_EQ(kColor, colors::clWhite);
        calls.emplace_back(key, rect);
    };
    setText("x bind");
    const QImage shot = screenshot();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().first, "bind");
    EXPECT_EQ(calls.back().second, cellsOf(2, 4));
    EXPECT_EQ(pixelCount(shot, cellsOf(2, 4), kRed), 0);
    EXPECT_GT(pixelCount(shot, cellsOf(2, 4), kWhite), 10);  // the plain text stays under it
}

TEST_F(MemoPaint, CaretShowsInsideAColouredWord) {
    addRule(dtKeyShow, "bind;red", 1);
    setText("bind");
    QTextCursor c = memo.textCursor();
    c.setPosition(2);
    memo.setTextCursor(c);
    const int x = edit::posFromChar(memo, 2).x();
    const QRect column(x, cellsOf(2, 1).top(), 1, edit::lineHeight(memo));
    const QImage withCaret = screenshot();
    memo.clearFocus();
    const QImage without = screenshot();
    EXPECT_GT(pixelCount(without, cellsOf(0, 4), kRed), 10);
    int changed = 0;
    for (int y = column.top(); y <= column.bottom(); ++y)
        if (withCaret.pixel(x, y) != without.pixel(x, y)) ++changed;
    EXPECT_EQ(changed, column.height());
}

TEST_F(MemoPaint, NothingDrawnWithoutRulesOrWhenDisabled) {
    setText("bind");
    const QImage plain = screenshot();
    memo.HotSpot().Active = true;  // default markers: nothing to find
    EXPECT_EQ(screenshot(), plain);
    addRule(dtKeyShow, "bind;red", 1);
    memo.setEnabled(false);
    const QImage disabled = screenshot();
    EXPECT_EQ(pixelCount(disabled, cellsOf(0, 4), kRed), 0);
    EXPECT_GT(pixelCount(disabled, cellsOf(0, 4), kWhite), 10);
}

TEST_F(MemoPaint, OnDrawReportsSpansFromTheScanStart) {
    addRule(dtEventDraw, "", 3);
    memo.SetColorLimMax(4);
    std::string seenFrom;
    memo.SetOnDraw([&](TColorRule&, const char* fromPos, std::span<TKeyDescr> a, int& count) {
        seenFrom = fromPos;
        a[0] = {2, 4, colors::clLime, 0, false};  // "def" of the first scanned line
        count = 1;
    });
    std::string text;
    for (int i = 0; i < 20; ++i) text += "abcdef\r\n";
    setText(text);
    memo.verticalScrollBar()->setValue(3);
    const QImage shot = screenshot();
    EXPECT_EQ(seenFrom.substr(0, 8), "abcdef\r\n");
    const int line3 = edit::lineIndex(memo, 3);
    EXPECT_GT(pixelCount(shot, cellsOf(line3 + 2, 3), kLime), 10);
    EXPECT_EQ(pixelCount(shot, cellsOf(line3, 2), kLime), 0);
}

TEST_F(MemoPaint, FailingHandlerShowsTheErrorBoxAfterThePaint) {
    RecordingServices services;
    addRule(dtKeyShow, "bind;red", 1);
    memo.OnDrawKey = [](QPainter&, const std::string&, const QRect&, TColor) {
        throw std::runtime_error("Access violation");
    };
    setText("bind");
    services.errors.clear();
    screenshot();
    EXPECT_TRUE(services.errors.empty());  // not from inside the paint
    QApplication::processEvents();
    ASSERT_FALSE(services.errors.empty());
    EXPECT_EQ(services.errors.front(), "Access violation");
    memo.OnDrawKey = nullptr;
    EXPECT_GT(pixelCount(screenshot(), cellsOf(0, 4), kRed), 10);  // the next paint is whole again
}

}  // namespace

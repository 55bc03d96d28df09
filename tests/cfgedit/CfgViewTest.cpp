/*
 * Drives the config editor window through the EditorWindows fixture, which starts the program's
 * windows in SetUp. Tests queue file paths in w.dialogs.paths to answer the open and save dialogs,
 * and a dialog with no path queued counts as cancelled. They then read back the dialogs' titles,
 * filters and start paths, and the error boxes recorded in w.services. Covered here are the layout
 * and resizing, the saved window geometry, opening, saving and new texts, the font and date
 * options, the description of a clicked command, handing a selection to the main window, keyboard
 * shortcuts and colouring.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDate>
#include <QLocale>
#include <QTest>
#include <QTextBlock>
#include <algorithm>
#include <filesystem>

#include "EditQueries.h"
#include "EditorWindows.h"
#include "QtText.h"
#include "ScreenCursor.h"

namespace {

// The caption a freshly started editor shows; New replaces it with an empty one.
const std::string kTitle = "Velmora v 0.9 by Pelda";

// Today's date in the system locale's short format, so the expected date line matches whatever
// machine runs the tests.
std::string today() { return fromQString(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)); }

class CfgView : public ::testing::Test {
protected:
    void SetUp() override { w.start(); }

    // Writes the bytes into the test folder and opens them through OpenConfig directly, so no open
    // dialog is involved and no path has to be queued.
    void open(const std::string& name, const std::string& bytes) {
        w.dir.write(name, bytes);
        w.editor().OpenConfig(w.dir.path(name));
    }
    void setOption(const char* box, bool on) { w.settingsChild<QCheckBox>(box)->setChecked(on); }
    // A real click with the caret landing just before character index.
    void clickAt(int index) {
        QWidget* viewport = w.memo().viewport();
        const int half = edit::lineHeight(w.memo()) / 2;
        const bool atEnd = index == edit::textLength(w.memo());  // right of the last character
        // Past the end there is no character to aim at, so the click lands 40 pixels right of the
        // last one. Otherwise it lands one pixel into the character, which puts the caret before
        // it. Both aim half a line down, at the row's middle.
        const QPoint at = atEnd ? edit::posFromChar(w.memo(), index - 1) + QPoint(40, half)
                                : edit::posFromChar(w.memo(), index) + QPoint(1, half);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        // Stops the test early if font metrics send the caret elsewhere, since every later
        // expectation depends on where it landed.
        ASSERT_EQ(edit::selStart(w.memo()), index) << "the click put the caret elsewhere";
    }
    // Text of the label naming the recognised command under the caret.
    std::string lblCmd() { return fromQString(w.editorChild<QLabel>("lblCmd")->text()); }
    // Text of the description pane shown for that command.
    std::string tips() { return edit::text(*w.editorChild<QPlainTextEdit>("memoTips2")); }

    EditorWindows w;
};

TEST_F(CfgView, LayoutOfTheWindow) {
    EXPECT_EQ(w.caption(&w.editor()), kTitle);
    EXPECT_EQ(w.editor().size(), QSize(657, 449));
    struct Button {
        const char* name;
        int left;
        const char* caption;
    };
    // Buttons are 101 wide and step by 108, leaving a 7-pixel gap: 8, 116, 224 and so on.
    for (const Button& b :
         {Button{"btNew", 8, "Новый"}, Button{"btOpen", 116, "Открыть"}, Button{"btSave", 224, "Сохранить"},
          Button{"btAdd", 332, "Добавить"}, Button{"btSet", 440, "Настройка"}, Button{"btBack", 548, "Назад"}}) {
        auto* button = w.editorChild<QToolButton>(b.name);
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->geometry(), QRect(b.left, 4, 101, 25)) << b.name;
        EXPECT_EQ(button->text(), QString::fromUtf8(b.caption));
        // Both the normal and the disabled icon must exist, so a greyed-out button still shows a
        // picture.
        EXPECT_FALSE(button->icon().pixmap(16, 16, QIcon::Normal).isNull()) << b.name;
        EXPECT_FALSE(button->icon().pixmap(16, 16, QIcon::Disabled).isNull()) << b.name;
    }
    // The description pane takes whole lines of its face; the memo the rest.
    const QRect memo = w.memo().geometry();
    const QRect name = w.editorChild<QLabel>("lblCmd")->geometry();
    const QRect pane = w.editorChild<QPlainTextEdit>("memoTips2")->geometry();
    EXPECT_EQ(memo.topLeft(), QPoint(8, 32));
    // The memo's height is a range because the pane below takes whole lines, and so depends on the
    // font's line height.
    EXPECT_EQ(memo.width(), 641);
    EXPECT_GE(memo.height(), 300);
    EXPECT_LE(memo.height(), 329);
    // QRect::bottom is top + height − 1, so the +4 leaves a 3-pixel gap. The pane ends 8 pixels
    // above the bottom of the 449-pixel window.
    EXPECT_EQ(name, QRect(8, memo.bottom() + 4, 641, 17));
    EXPECT_EQ(pane, QRect(8, name.bottom() + 4, 641, 441 - name.bottom() - 4));
    EXPECT_EQ(w.memo().lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(w.memo().ColorRules().Count(), 3) << "the editor builds its rules itself";

    auto* tips2 = w.editorChild<QPlainTextEdit>("memoTips2");
    // Return and keypad Enter are distinct keys, so both are sent and each must be swallowed.
    QTest::keyClicks(tips2, "ab");
    QTest::keyClick(tips2, Qt::Key_Return);
    QTest::keyClick(tips2, Qt::Key_Enter);
    EXPECT_EQ(tips2->toPlainText(), "ab") << "Enter puts no line break into the description";
    QTest::keyClick(&w.memo(), Qt::Key_Tab);
    EXPECT_EQ(w.memoText(), "\t") << "Tab is typed into the config";
}

// Lines of the pane that show whole, and whether a part of a line shows under them.
std::pair<int, bool> paneLines(QPlainTextEdit& pane) {
    // Ten lines are more than the pane can show, so the count below is limited by the pane's
    // height, not by the text.
    pane.setPlainText("1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
    const int bottom = pane.viewport()->height();
    int whole = 0;
    bool cut = false;
    for (QTextBlock b = pane.document()->firstBlock(); b.isValid(); b = b.next()) {
        const QRect line = pane.cursorRect(QTextCursor(b));
        // A line counts as whole when its last pixel row lies inside the viewport.
        if (line.bottom() < bottom) ++whole;
        if (line.top() < bottom - 1 && line.bottom() >= bottom) cut = true;  // more than a pixel of it
    }
    return {whole, cut};
}

TEST_F(CfgView, TheWindowGrowsAndItsPartsFollow) {
    TfrmCfgView& editor = w.editor();
    EXPECT_TRUE(editor.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    auto* pane = w.editorChild<QPlainTextEdit>("memoTips2");
    const int paneHeight = pane->height();
    // At the initial size the pane fits exactly four lines.
    EXPECT_EQ(paneLines(*pane), std::make_pair(4, false)) << "four whole lines, no part of a fifth";

    // After growing, only the memo takes the extra height. The pane keeps its height, and the tool
    // bar keeps its place.
    editor.resize(1280, 900);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    EXPECT_EQ(editor.size(), QSize(1280, 900));
    EXPECT_EQ(w.editorChild<QToolButton>("btBack")->geometry(), QRect(548, 4, 101, 25)) << "the tool bar stays";
    // From the bottom up: the 8-pixel margin, the pane, a 3-pixel gap, the 17-pixel label, another
    // gap, and the 32 pixels above the memo's top.
    EXPECT_EQ(w.memo().geometry(), QRect(8, 32, 1264, 900 - 8 - paneHeight - 3 - 17 - 3 - 32));
    EXPECT_EQ(w.editorChild<QLabel>("lblCmd")->width(), 1264);
    EXPECT_EQ(pane->geometry(), QRect(8, 900 - 8 - paneHeight, 1264, paneHeight));
    EXPECT_EQ(paneLines(*pane).second, false);
}

TEST_F(CfgView, SizeAndPlaceAreKeptForTheNextRunInAFileOfTheirOwn) {
    w.editor().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.editor()));
    w.editor().setGeometry(40, 60, 900, 700);
    // Closing and stopping write the geometry out. It must land in windows.ini under the window's
    // name, leaving cfg.tnw's line count as it was.
    w.editor().close();
    w.stop();
    EXPECT_NE(w.dir.read("windows.ini").find("frmCfgView"), std::string::npos);
    const std::string settings = w.dir.read("cfg.tnw");
    EXPECT_EQ(std::count(settings.begin(), settings.end(), '\n'), 11) << "the settings keep their eleven lines";

    // A fresh start reads the geometry back to the exact rectangle set before closing.
    w.start();
    EXPECT_EQ(w.editor().geometry(), QRect(40, 60, 900, 700));
}

TEST_F(CfgView, OpenMakesEveryBreakCrLfAndReportsDone) {
    // A lone \n and a lone \r each become \r\n, and an existing \r\n stays one break rather than
    // two.
    open("a.cfg", "bind x \"echo\"\nseta a 1\rseta b 2\r\n");
    EXPECT_EQ(w.memoText(), "bind x \"echo\"\r\nseta a 1\r\nseta b 2\r\n");
    EXPECT_EQ(w.caption(&w.editor()), w1251("Готово... ") + w.dir.path("a.cfg"));
    EXPECT_EQ(tips(), w1251("Неизвестную команду можно выделить и добавить"));
    EXPECT_EQ(lblCmd(), "");
    EXPECT_EQ(screen::cursor(), screen::crDefault);
}

TEST_F(CfgView, UnreadableConfigIsReportedAndLeavesTheMemoEmpty) {
    // A folder named like a config cannot be read as a file, so it must fail the same way as a
    // missing file.
    std::filesystem::create_directory(w.dir.path("folder.cfg"));
    for (const char* name : {"missing.cfg", "folder.cfg"}) {
        // Each round first opens a readable config and fills the label, so the checks below show
        // that the failed open clears both.
        open("a.cfg", "bind x y");
        w.editorChild<QLabel>("lblCmd")->setText("bind");
        w.services.errors.clear();
        w.dialogs.paths.push_back(w.dir.path(name));
        w.click(w.editorChild<QToolButton>("btOpen"));

        ASSERT_EQ(w.services.errors.size(), 1u) << name;
        EXPECT_EQ(w.services.errors[0], "Cannot open file " + w.dir.path(name));
        EXPECT_EQ(w.memoText(), "") << name;
        EXPECT_EQ(lblCmd(), "") << name;
        EXPECT_EQ(tips(), w1251("Неизвестную команду можно выделить и добавить"));
        // The caption is left at the wait message, not a done message with a path.
        EXPECT_EQ(w.caption(&w.editor()), w1251("Анализ файла, ждите..."));
        EXPECT_EQ(screen::cursor(), screen::crDefault);
        EXPECT_EQ(w.dialogs.titles.back(), w1251("Открытие конфига"));
    }
}

TEST_F(CfgView, FontFromTheFirstLineOnlyWhenAskedAndSpelledExactly) {
    struct Case {
        bool autoFont;
        const char* firstLine;
        const char* font;
    };
    for (const Case& c :
         {Case{true, "//font:Courier New", "Courier New"}, Case{true, "//Font:Courier New", "MS Sans Serif"},
          Case{false, "//font:Courier New", "MS Sans Serif"}}) {
        // The memo's font is reset before each case, so a family set by an earlier case cannot
        // pass for this case's result.
        QFont reset = w.memo().font();
        reset.setFamily("MS Sans Serif");
        w.memo().setFont(reset);
        setOption("cbAutoFont", c.autoFont);
        // Only the exact lower-case //font: prefix on the first line counts. The capitalised
        // spelling and a disabled option both leave the reset family.
        open("f.cfg", std::string(c.firstLine) + "\r\nbind x y\r\n");
        EXPECT_EQ(w.memo().font().family().toStdString(), c.font) << c.firstLine << " " << c.autoFont;
        EXPECT_EQ(w.memo().font().pointSize(), 8);
    }
    // The settings window's font label keeps Courier New from the first case, since the later
    // resets change only the memo's font.
    EXPECT_EQ(w.settingsChild<QLabel>("lblFontName")->text(), "Courier New");
    EXPECT_EQ(w.settingsChild<QLabel>("lblFontName")->font().family(), "Courier New");
}

TEST_F(CfgView, DateLineIsAddedAtEveryOpen) {
    setOption("cbAutoDate", true);
    // An empty file gets the date line plus a break. A file with no final break gets a break
    // first, then the date line with none after it.
    open("empty.cfg", "");
    EXPECT_EQ(w.memoText(), "//" + today() + "\r\n");
    open("two.cfg", "bind x y\r\nseta a 1");
    EXPECT_EQ(w.memoText(), "bind x y\r\nseta a 1\r\n//" + today());
    EXPECT_EQ(w.dir.read("two.cfg"), "bind x y\r\nseta a 1") << "the file changes only when saved";
}

TEST_F(CfgView, ClickShowsTheCommandUnderTheCaret) {
    // Offsets in this text: the first quote is at 7, cg_fov spans 8 to 13 and its closing quote is
    // at 14. The semicolon at 16 has blanks at 15, 17 and 18. unknown spans 19 to 25, and seta
    // starts at 28 after the \r\n. The text ends at 32.
    open("a.cfg", "BIND x \"cg_fov\" ;  unknown\r\nseta");
    const std::string bindTip = "Binds a key to a command.\r\n";
    const std::string fovTip = "Field of view.\r\nDefault 90.\r\n";
    struct Case {
        int caret;
        const char* cmd;  // shown afterwards
        std::string tip;
    };
    // Cases run in order and rely on it: a caret on blanks or on an unknown word keeps whatever
    // the previous case showed.
    for (const Case& c : {Case{0, "bind", bindTip},                              // the text's start, other case
                          Case{8, "cg_fov", fovTip},                             // just after the quote
                          Case{2, "bind", bindTip}, Case{14, "cg_fov", fovTip},  // inside, just after
                          Case{18, "cg_fov", fovTip},                            // between two blanks: nothing changes
                          Case{22, "cg_fov", fovTip},                            // unknown word: nothing changes
                          Case{32, "seta", "Sets an archived cvar.\r\n"}}) {     // the text's end
        clickAt(c.caret);
        EXPECT_EQ(lblCmd(), c.cmd) << "caret " << c.caret;
        EXPECT_EQ(tips(), c.tip) << "caret " << c.caret;
    }
}

TEST_F(CfgView, AddHandsTheSelectionToTheMainWindow) {
    std::vector<std::string> handed;
    // The lambda takes the main window's place and records each selection handed over.
    w.editor().OnAddCommand = [&](const std::string& selection) { handed.push_back(selection); };
    open("a.cfg", "bind x y\r\ncg_new 1\r\n");
    // bind x y with its line break is 10 characters, so 6 characters from 10 are cg_new. Five
    // characters from 7 take y, the \r\n and cg.
    edit::setSelection(w.memo(), 10, 6);
    w.click(w.editorChild<QToolButton>("btAdd"));
    edit::setSelection(w.memo(), 7, 5);  // across the line break, as selected
    w.click(w.editorChild<QToolButton>("btAdd"));
    edit::setSelection(w.memo(), 3, 0);
    w.click(w.editorChild<QToolButton>("btAdd"));
    EXPECT_EQ(handed, (std::vector<std::string>{"cg_new", "y\r\ncg", ""}));
}

TEST_F(CfgView, SaveWritesTheTextByteForByte) {
    // Windows-1251 Cyrillic bytes must come back unchanged after passing through the memo.
    const std::string text = w1251("// конфиг\r\nbind x \"say привет\"\r\n");
    open("a.cfg", text);
    // The picked name has no extension, and the file must be written under it as given.
    w.dialogs.paths.push_back(w.dir.path("copy"));
    w.click(w.editorChild<QToolButton>("btSave"));
    EXPECT_EQ(w.dir.read("copy"), text) << "no extension added, nothing appended";
    EXPECT_EQ(w.dialogs.titles.back(), w1251("Сохранение конфига"));
    EXPECT_EQ(w.dialogs.filters.back(), "Quake 3 Arena .cfg file|*.cfg");

    // A path inside a folder that does not exist cannot be created; the error is reported and the
    // memo keeps its text.
    w.dialogs.paths.push_back(w.dir.path("no-folder/x.cfg"));
    w.click(w.editorChild<QToolButton>("btSave"));
    ASSERT_EQ(w.services.errors.size(), 1u);
    EXPECT_EQ(w.services.errors[0], "Cannot create file " + w.dir.path("no-folder/x.cfg"));
    EXPECT_EQ(w.memoText(), text);

    // With no path queued, the dialog returns nothing and no second error appears.
    w.click(w.editorChild<QToolButton>("btSave"));  // cancelled
    EXPECT_EQ(w.services.errors.size(), 1u);
}

TEST_F(CfgView, FileDialogsStartAtTheLastConfig) {
    // Each dialog's start path is recorded, so the checks follow where the last config name leads.
    const auto button = [&](const char* name) { w.click(w.editorChild<QToolButton>(name)); };
    open("a.cfg", "bind x y");
    button("btSave");  // cancelled
    EXPECT_EQ(w.dialogs.pathStarts.back(), std::filesystem::path(w.dir.path("a.cfg")));
    w.dialogs.paths.push_back(w.dir.path("b.cfg"));
    button("btSave");
    button("btOpen");  // cancelled
    EXPECT_EQ(w.dialogs.pathStarts.back(), std::filesystem::path(w.dir.path("b.cfg")));
    // New drops the name but keeps the folder of the last saved config.
    button("btNew");
    button("btSave");
    EXPECT_EQ(w.dialogs.pathStarts.back(), std::filesystem::path(w.dir.path("b.cfg")).parent_path())
        << "a new text has no name, but the folder stays";
    button("btNew");
    button("btSave");
    EXPECT_EQ(w.dialogs.pathStarts.back(), std::filesystem::path(w.dir.path("b.cfg")).parent_path())
        << "and stays after a second new text";
}

TEST_F(CfgView, FileButtonsAnswerTheUsualKeys) {
    w.editor().show();
    w.editor().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.editor()));
    open("a.cfg", "bind x y");
    // A button's key presses it the way a click does, a moment later.
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers, std::size_t dialogsAfter) {
        QTest::keyClick(&w.memo(), key, modifiers);
        // qWaitFor polls until the expected number of dialogs has been shown, since the key takes
        // effect after keyClick returns.
        return QTest::qWaitFor([&] { return w.dialogs.titles.size() == dialogsAfter; });
    };
    // No paths are queued, so both dialogs are cancelled and only their titles are recorded:
    // Ctrl+Shift+S asks where to save, Ctrl+O what to open.
    EXPECT_TRUE(press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, 1));
    EXPECT_TRUE(press(Qt::Key_O, Qt::ControlModifier, 2));
    EXPECT_EQ(w.dialogs.titles, (std::vector<std::string>{w1251("Сохранение конфига"), w1251("Открытие конфига")}));

    // Ctrl+S writes the named file in place.
    QTest::keyClick(&w.memo(), Qt::Key_End, Qt::ControlModifier);
    // Ctrl+End just before put the caret at the very end, so " z" is appended.
    QTest::keyClicks(&w.memo(), " z");
    QTest::keyClick(&w.memo(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(w.dir.read("a.cfg"), "bind x y z");
    EXPECT_EQ(w.dialogs.titles.size(), 2u) << "no dialog";

    QTest::keyClick(&w.memo(), Qt::Key_N, Qt::ControlModifier);
    // Ctrl+N also acts a moment later, so the test waits for the memo to empty.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.memoText().empty(); }));
    QTest::keyClicks(&w.memo(), "seta a 1");
    w.dialogs.paths.push_back(w.dir.path("new.cfg"));
    // After New there is no name, so Ctrl+S falls back to the save dialog and writes where the
    // dialog answers.
    QTest::keyClick(&w.memo(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(w.dialogs.titles.back(), w1251("Сохранение конфига")) << "a new text has no name to save under";
    EXPECT_EQ(w.dir.read("new.cfg"), "seta a 1");
}

TEST_F(CfgView, NewClearsTheTextAndTheCaption) {
    open("a.cfg", "bind x y");
    // Clicking on bind fills the label before New, which shows that New leaves the label alone.
    clickAt(1);
    w.click(w.editorChild<QToolButton>("btNew"));
    EXPECT_EQ(w.memoText(), "");
    EXPECT_EQ(w.caption(&w.editor()), "") << "empty, not the title";
    EXPECT_EQ(lblCmd(), "bind");
}

TEST_F(CfgView, SetShowsTheSettingsAndBackMinimises) {
    w.editor().show();
    w.click(w.editorChild<QToolButton>("btSet"));
    EXPECT_TRUE(w.settings().isVisible());
    w.click(w.editorChild<QToolButton>("btBack"));
    // Back minimises the editor rather than closing or hiding it.
    EXPECT_TRUE(w.editor().isMinimized());
}

// Also with no settings file: the editor builds its rules itself.
TEST_F(CfgView, KnownCommandsValuesAndCommentsArePaintedInTheirColours) {
    // A 20-point font makes each line tall and wide enough for its colours to be found by scanning
    // pixels.
    QFont big = w.memo().font();
    big.setPointSize(20);
    w.memo().setFont(big);
    open("a.cfg", "bind x \"cfg\"\r\nunknown\r\n// note\r\n");
    w.editor().show();
    // A short wait lets the shown window paint before the viewport is grabbed.
    QTest::qWait(20);
    const QImage shot = w.memo().viewport()->grab().toImage();
    const int height = edit::lineHeight(w.memo());
    // Scans the left half of one line's band of pixel rows for an exact colour. The band starts at
    // the line number times the line height, and rows beyond the image are skipped.
    auto lineHas = [&](int line, QColor colour) {
        for (int y = line * height; y < (line + 1) * height && y < shot.height(); ++y)
            for (int x = 0; x < shot.width() / 2; ++x)
                if (shot.pixelColor(x, y) == colour) return true;
        return false;
    };
    EXPECT_TRUE(lineHas(0, QColor(0, 0, 0x80))) << "bind in navy";
    EXPECT_TRUE(lineHas(0, QColor(0x80, 0x80, 0))) << "the value in olive";
    EXPECT_FALSE(lineHas(1, QColor(0, 0, 0x80))) << "an unknown word stays plain";
    EXPECT_TRUE(lineHas(2, QColor(0xC0, 0xC0, 0xC0))) << "the comment in silver";
}

}  // namespace

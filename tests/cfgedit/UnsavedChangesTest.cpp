// The editor knows when its text differs from the file: the caption marks
// it, Ctrl+W and the window's close button ask before the changes go.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>

#include "EditQueries.h"
#include "EditorWindows.h"
#include "QtText.h"

namespace {

class UnsavedChanges : public ::testing::Test {
protected:
    // Every test starts with the editor shown and active, because key clicks are sent to the memo.
    void SetUp() override {
        w.start();
        w.editor().show();
        w.editor().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w.editor()));
    }
    // Writes the bytes into the scratch directory, then opens them through OpenConfig.
    void open(const std::string& name, const std::string& bytes) {
        w.dir.write(name, bytes);
        w.editor().OpenConfig(w.dir.path(name));
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&w.memo(), Qt::Key(key), modifiers);
    }
    // The caption ends in * while the text differs from the file.
    bool marked() { return w.caption(&w.editor()).ends_with('*'); }

    EditorWindows w;
};

TEST_F(UnsavedChanges, TheCaptionMarksChangesUntilTheTextIsTheSavedOneAgain) {
    open("a.cfg", "seta a 1\r\n");
    // A clean editor's caption: the ready text, then the file's path.
    const std::string shown = w1251("Готово... ") + w.dir.path("a.cfg");
    EXPECT_EQ(w.caption(&w.editor()), shown);
    EXPECT_FALSE(w.editor().hasUnsavedChanges());

    key(Qt::Key_End);
    QTest::keyClicks(&w.memo(), "2");
    EXPECT_EQ(w.caption(&w.editor()), shown + "*");
    EXPECT_TRUE(w.editor().hasUnsavedChanges());
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(marked()) << "undone back to the file";

    // Typing a character and deleting it also clears the mark, so the mark follows the text
    // itself, not a count of edits.
    QTest::keyClicks(&w.memo(), "3");
    key(Qt::Key_Backspace);
    EXPECT_FALSE(marked()) << "typed back to the file";
    QTest::keyClicks(&w.memo(), "4");
    EXPECT_TRUE(marked());
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(marked()) << "saved";
    EXPECT_EQ(w.dir.read("a.cfg"), "seta a 14\r\n");
    // Undo after saving moves away from the saved text, so the mark comes back.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(marked()) << "undone away from what was saved";
    EXPECT_TRUE(w.services.questions.empty());
}

TEST_F(UnsavedChanges, TheDateLineOfAnOpenedConfigIsNoChange) {
    w.settingsChild<QCheckBox>("cbAutoDate")->setChecked(true);
    // autoDate adds a date line on open. The text then differs from the file's bytes, yet it is
    // not marked, and New clears it without asking.
    open("a.cfg", "seta a 1\r\n");
    EXPECT_NE(w.memoText(), "seta a 1\r\n");
    EXPECT_FALSE(marked());
    w.click(w.editorChild<QToolButton>("btNew"));
    EXPECT_TRUE(w.services.questions.empty());
    EXPECT_EQ(w.memoText(), "");
}

TEST_F(UnsavedChanges, CtrlWClosesTheEditorAskingFirst) {
    open("a.cfg", "seta a 1\r\n");
    key(Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(w.editor().isVisible()) << "nothing to ask about";
    EXPECT_TRUE(w.services.questions.empty());

    w.editor().show();
    w.editor().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.editor()));
    key(Qt::Key_End);
    QTest::keyClicks(&w.memo(), "2");
    // The first answer cancels, so the editor stays open with its edit. The second discards,
    // closing the editor and bringing back the file's text.
    w.services.saveAnswers = {SaveChoice::Cancel, SaveChoice::Discard};
    key(Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(w.editor().isVisible());
    EXPECT_EQ(w.memoText(), "seta a 12\r\n");
    key(Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(w.editor().isVisible());
    EXPECT_EQ(w.memoText(), "seta a 1\r\n") << "the changes went, the file's text stays";
    EXPECT_FALSE(w.editor().hasUnsavedChanges());
    // Both asks name the file in the same question, and neither writes it.
    EXPECT_EQ(w.services.questions, std::vector<std::string>(2, w1251("Сохранить изменения в a.cfg?")));
    EXPECT_EQ(w.dir.read("a.cfg"), "seta a 1\r\n");
}

TEST_F(UnsavedChanges, ANewTextIsSavedThroughTheDialogWhenThePlayerSaysSo) {
    QTest::keyClicks(&w.memo(), "seta a 1");
    w.services.saveAnswers = {SaveChoice::Save, SaveChoice::Save};
    w.click(w.editorChild<QToolButton>("btNew"));  // the save dialog is cancelled: nothing goes
    EXPECT_EQ(w.memoText(), "seta a 1");
    // With a path queued, the save dialog returns it, the text is written there, and New then
    // clears the memo.
    w.dialogs.paths.push_back(w.dir.path("mine.cfg"));
    w.click(w.editorChild<QToolButton>("btNew"));
    EXPECT_EQ(w.dir.read("mine.cfg"), "seta a 1");
    EXPECT_EQ(w.memoText(), "");
    EXPECT_EQ(w.services.questions, std::vector<std::string>(2, w1251("Сохранить изменения в новом конфиге?")));
}

}  // namespace

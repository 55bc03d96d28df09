// Name completion in the memo: Ctrl+Space lists the names that start with the
// word before the caret, typing narrows the list, Enter or Tab puts the name
// in place of the word, Esc closes.
#include <QTest>
#include <QTreeView>

#include "CheckBase.h"
#include "EditQueries.h"
#include "EditorToolsFixture.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Helpers over the shared editor fixture; the completion list is found as the memo's child named
// boxComplete.
class Completion : public EditorTools {
protected:
    QTreeView* list() { return memo().findChild<QTreeView*>("boxComplete"); }
    // The list may not exist before the first Ctrl+Space, so a null pointer counts as closed.
    bool isOpen() { return list() && list()->isVisible(); }
    void complete() { QTest::keyClick(&memo(), Qt::Key_Space, Qt::ControlModifier); }
    // Each row is read as its two columns: the name and its summary line.
    Rows shown() {
        Rows rows;
        const QAbstractItemModel& model = *list()->model();
        for (int r = 0; r < model.rowCount(); ++r)
            rows.push_back(
                {model.index(r, 0).data().toString().toStdString(), model.index(r, 1).data().toString().toStdString()});
        return rows;
    }
    // The name in the list's current row, which Enter or Tab would insert.
    std::string current() { return list()->currentIndex().data().toString().toStdString(); }
};

TEST_F(Completion, ListsTheNamesStartingWithTheWordInTheBaseOrder) {
    // The caret at 7 sits after R_, so R_ is the word completed. The lower-case names in the base
    // match it despite the capital.
    setText("seta R_");
    setCaret(7);
    complete();
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(shown(), (Rows{{"r_mode", "Видеорежим."}, {"r_picmip", "Понижение чёткости текстур."}}))
        << "letter case ignored; the line after the kind is the summary";
    EXPECT_EQ(current(), "r_mode");
    EXPECT_TRUE(memo().hasFocus());
    // The caret rectangle is mapped to global coordinates so it can be compared with the list's
    // frame geometry.
    const QRect line = memo().cursorRect().translated(memo().viewport()->mapToGlobal(QPoint(0, 0)));
    EXPECT_GE(list()->frameGeometry().top(), line.bottom()) << "under the line being typed";
    EXPECT_LE(list()->frameGeometry().top(), line.bottom() + line.height() / 2);
    EXPECT_LE(list()->frameGeometry().left(), line.left());
}

TEST_F(Completion, TypingNarrowsAndEnterInserts) {
    setText("bind x \"+\"");
    // Caret 9 is just after the +, inside the quotes. bind, a blank, x, a blank and the quote take
    // 0 to 7, and the + is at 8.
    setCaret(9);
    complete();
    EXPECT_EQ(shown(),
              (Rows{{"+attack", "Стрельба, пока клавиша нажата."}, {"+zoom", "Приближение, пока клавиша нажата."}}));
    QTest::keyClick(&memo(), Qt::Key_Z);
    EXPECT_EQ(shown(), (Rows{{"+zoom", "Приближение, пока клавиша нажата."}}));
    QTest::keyClick(&memo(), Qt::Key_Backspace);
    EXPECT_EQ(shown().size(), 2u) << "deleting widens it again";
    QTest::keyClick(&memo(), Qt::Key_Down);
    EXPECT_EQ(current(), "+zoom");
    QTest::keyClick(&memo(), Qt::Key_Return);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(memoText(), "bind x \"+zoom\"");
    // +zoom fills 8 to 12, so the caret at 13 sits before the closing quote.
    EXPECT_EQ(edit::selStart(memo()), 13) << "the caret after the name";
}

TEST_F(Completion, TabReplacesTheWholeWordAndEscLeavesItAlone) {
    setText("seta cg_fxx 100");
    setCaret(8);  // after "cg_"
    complete();
    // Tab takes the current name and replaces cg_fxx entirely, including the xx after the caret.
    QTest::keyClick(&memo(), Qt::Key_Tab);
    EXPECT_EQ(memoText(), "seta cg_fov 100");

    setText("vid");
    setCaret(3);
    complete();
    QTest::keyClick(&memo(), Qt::Key_Escape);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(memoText(), "vid");
}

TEST_F(Completion, EmptyWordListsEveryNameAndLeavingTheWordCloses) {
    setText("");
    complete();
    // With an empty word, every name in the base is listed.
    EXPECT_EQ(static_cast<int>(shown().size()), checkBase().baseCount());
    QTest::keyClick(&memo(), Qt::Key_E);
    EXPECT_EQ(shown(), (Rows{{"echo", "Печатает текст в консоль."}}));
    // The blank is typed into the memo and, ending the word, closes the list.
    QTest::keyClick(&memo(), Qt::Key_Space);
    EXPECT_FALSE(isOpen()) << "a blank ends the word";
    EXPECT_EQ(memoText(), "e ");

    complete();
    QTest::keyClick(&memo(), Qt::Key_Left);
    EXPECT_FALSE(isOpen()) << "the caret left the word";
}

TEST_F(Completion, NoNameStartsSoBeeps) {
    setText("qqq");
    setCaret(3);
    complete();
    EXPECT_FALSE(isOpen());
    // The beep goes through the recording services, so it is counted rather than heard.
    EXPECT_EQ(services.beeps, 1);
    EXPECT_EQ(memoText(), "qqq") << "Ctrl+Space types nothing";
}

// Built by hand rather than from the fixture, so the base can be replaced while the editor is
// open.
TEST(CompletionOfAGrowingBase, NamesAddedToTheBaseAreOffered) {
    ProgramDirFixture dir;
    RecordingServices services;
    CommandBase base = baseFromText("[seta]\nЗадаёт переменную.\n");
    TfrmCfgView editor(base);
    editor.show();
    TColorMemo& memo = editor.memoView();
    memo.setFocus();
    auto* list = memo.findChild<QTreeView*>("boxComplete");
    QTest::keyClick(&memo, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(list->model()->rowCount(), 1);
    QTest::keyClick(&memo, Qt::Key_Escape);

    // What an append in the main window does: reload, then rebuild the editor's rules.
    base = baseFromText("[seta]\nЗадаёт переменную.\n[setu]\nЗадаёт переменную userinfo.\n");
    editor.BuildColorRules();
    QTest::keyClick(&memo, Qt::Key_Space, Qt::ControlModifier);
    // The second name shows up only once the rules have been rebuilt.
    EXPECT_EQ(list->model()->rowCount(), 2);
}

}  // namespace

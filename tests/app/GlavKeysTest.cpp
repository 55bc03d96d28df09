/*
 * Checks the main window's keys in each mode. The tests cover which characters the name input
 * accepts, what Enter does in the input and in the list, and that Tab moves the focus. Beeps
 * counted by the recording services mark each refused key.
 */
#include "GlavFixture.h"

namespace {

TEST_F(GlavTest, LookupAndAddModeLetOnlyNameCharactersThrough) {
    for (const char* mode : {"", "btNew"}) {
        if (*mode) click(mode);
        input()->clear();
        services.beeps = 0;
        // All five characters are name characters and go in without a beep.
        type("a+_9Z");
        // Space, ж, -, ., ё and tab are refused, and Enter in the input beeps too; six plus one
        // make the seven beeps.
        type(u(" ж-.ё\t"));
        QTest::keyClick(input(), Qt::Key_Return);
        EXPECT_EQ(input()->text(), "a+_9Z") << mode;
        EXPECT_EQ(services.beeps, 7) << mode;
        // Editing keys pass without a beep.
        QTest::keyClick(input(), Qt::Key_Backspace);
        QTest::keyClick(input(), Qt::Key_Left);
        EXPECT_EQ(input()->text(), "a+_9") << mode;
        EXPECT_EQ(services.beeps, 7) << mode;
    }
    EXPECT_EQ(items(), QStringList());  // Enter in lookup mode ran nothing
}

TEST_F(GlavTest, SearchModeTakesEveryCharacterAndEnterSearches) {
    click("btTipsFind");
    // Search mode takes any characters and searches nothing until Enter.
    type(u("уГОЛ обзора"));
    EXPECT_EQ(input()->text(), u("уГОЛ обзора"));
    EXPECT_EQ(items(), QStringList());  // typing searches nothing
    QTest::keyClick(input(), Qt::Key_Return);
    // The search ignores case, and only the first cg_fov description contains the phrase, so
    // cg_fov appears once.
    EXPECT_EQ(items(), QStringList({"cg_fov", "zoomfov"}));
    EXPECT_EQ(tip(), u("Найдено команд : 2"));
    EXPECT_EQ(services.beeps, 0);
    type(u(" нет"));
    QTest::keyClick(input(), Qt::Key_Enter);
    EXPECT_EQ(items(), QStringList());
    EXPECT_EQ(tip(), u("Ничего не найдено!"));
}

TEST_F(GlavTest, EnterInTheListShowsTheSelectedOrElseTheFirstDescription) {
    type("cg");
    ASSERT_EQ(items(), QStringList({"CG_DRAWFPS", "cg_fov", "cg_fov", "cg_gun"}));
    list()->setFocus();
    // With nothing selected, Enter shows the first item's description.
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(memo()->toPlainText(), u("Счётчик кадров на экране."));
    QListWidgetItem* gun = list()->item(3);
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(gun).center());
    EXPECT_EQ(memo()->toPlainText(), u("Показывать оружие."));
    memo()->clear();
    // With cg_gun selected, Enter shows its description again after the memo was cleared.
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(memo()->toPlainText(), u("Показывать оружие."));
}

TEST_F(GlavTest, TabMovesTheFocusInsteadOfBeingTyped) {
    type("cg");
    QTest::keyClick(input(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), list());

    click("btNew");
    type("cg_new");
    QTest::keyClick(input(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), memo()) << "name -> description";
    QTest::keyClick(memo(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), input()) << "and back";
    EXPECT_EQ(input()->text(), "cg_new");
    // Tab in add mode only moves the focus; the description keeps its prompt and no tab character
    // is typed.
    EXPECT_EQ(memo()->toPlainText(), u("Введите описание"));
    EXPECT_EQ(services.beeps, 0);
}

TEST_F(GlavTest, ClickOnTheNameAlreadySelectedShowsItsDescriptionAgain) {
    type("cg");
    const QPoint gun = list()->visualItemRect(list()->item(3)).center();
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, gun);
    ASSERT_EQ(memo()->toPlainText(), u("Показывать оружие."));
    memo()->clear();
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, gun);
    EXPECT_EQ(memo()->toPlainText(), u("Показывать оружие."));
}

TEST_F(GlavTest, EnterInAnEmptyListShowsNothing) {
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(memo()->toPlainText(), "");
    EXPECT_TRUE(services.errors.empty());
}

}  // namespace

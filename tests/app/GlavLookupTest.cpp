/*
 * Checks lookup as the name is typed. The list shows names that start with the input, or contain
 * it when rbInclude is checked, ignoring case. The count goes to lblTip, and an exact name fills
 * the description from its last entry.
 */
#include "GlavFixture.h"

namespace {

TEST_F(GlavTest, ListsNamesByStartOrInclusionAsYouType) {
    type("cg_");
    EXPECT_EQ(items(), QStringList({"CG_DRAWFPS", "cg_fov", "cg_fov", "cg_gun"}));
    // Unlike the search mode's count, this tip has no space before the colon.
    EXPECT_EQ(tip(), u("Найдено команд: 4"));
    input()->setText("FOV");
    EXPECT_EQ(items(), QStringList());
    EXPECT_EQ(tip(), u("Найдено команд: 0"));
    click("rbInclude");
    EXPECT_EQ(items(), QStringList({"cg_fov", "cg_fov", "zoomfov"}));
    EXPECT_EQ(tip(), u("Найдено команд: 3"));
    click("rbStart");
    EXPECT_EQ(items(), QStringList());
}

TEST_F(GlavTest, ListKeepsTheSortedListBoxsOrder) {
    // This base holds names only, with no descriptions, to test the list's own order.
    dir.write("base.tnw", "[gamedate]\r\n[g2]\r\n[g_gametype]\r\n[G_SPEED]\r\n[-gesture]\r\n[+gesture]\r\n");
    win->LoadBase();
    click("rbInclude");
    type("g");
    // The order is the sorted list box's, not plain byte order: '+' comes first and '-' last.
    EXPECT_EQ(items(), QStringList({"+gesture", "g_gametype", "G_SPEED", "g2", "gamedate", "-gesture"}));
}

TEST_F(GlavTest, AnExactNameShowsTheDescriptionOfItsLastEntry) {
    type("ZOOMFOV");
    EXPECT_EQ(memo()->toPlainText(), u("Угол обзора при зуме."));
    input()->setText("Cg_Fov");
    EXPECT_EQ(memo()->toPlainText(), u("Второе описание."));
    EXPECT_EQ(items(), QStringList({"cg_fov", "cg_fov"}));
    QTest::keyClick(input(), Qt::Key_Backspace);
    // "Cg_Fo" is only a prefix, so no description is shown.
    EXPECT_EQ(memo()->toPlainText(), "");  // no exact match any more
}

// One nickname matches only in its exact case, unlike the names in the base.
TEST_F(GlavTest, NicknameAnswersOnlyInItsOwnCase) {
    type("Pelda");
    EXPECT_EQ(memo()->toPlainText(), u("А это я :)"));
    input()->setText("pelda");
    EXPECT_EQ(memo()->toPlainText(), "");
}

TEST_F(GlavTest, EmptyingTheInputEmptiesListDescriptionAndLabel) {
    type("cg_gun");
    ASSERT_FALSE(memo()->toPlainText().isEmpty());
    QTest::mouseDClick(input(), Qt::LeftButton);
    EXPECT_EQ(input()->text(), "");
    EXPECT_EQ(items(), QStringList());
    EXPECT_EQ(memo()->toPlainText(), "");
    EXPECT_EQ(tip(), "");
}

}  // namespace

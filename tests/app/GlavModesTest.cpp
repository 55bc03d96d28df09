/*
 * Checks the main window's three modes (lookup, add and search) by what each control shows. A
 * ModeLook records the expected button visibility, input and description text, read-only state,
 * title text and title top. The parameterised test enters each mode from a filled lookup and
 * compares every field. Further tests pin the start-up geometry, the focus staying on the input,
 * and the hooks that reach the editor and About windows.
 */
#include "GlavFixture.h"

namespace {

struct ModeLook {
    // okCancel covers btOK and btCancel, searchAndEditor covers btTipsFind and btCfgViewer, and
    // radios covers both radio buttons.
    bool okCancel, newButton, searchAndEditor, radios, listEnabled;
    const char* input;
    const char* memo;
    bool memoReadOnly;
    const char* title;
    // Only the title's top moves between modes, from 76 in lookup to 92 otherwise; x, width and
    // height stay 80, 225 and 16.
    int titleTop;
};

const ModeLook kLookup{false, true, true, true, true, "", "", true, "Введите команду :", 76};
// Add mode hides the other buttons and the radios, disables the list and fills both boxes with
// prompts.
const ModeLook kAdd{
    true, false, false, false, false, "Введите новую команду", "Введите описание", false, "Добавление новой команды :",
    92};
const ModeLook kSearch{true, false, false, false, true, "Ключевое слово или фраза", "", true, "Поиск в описании:", 92};

struct ModeCase {
    const char* name;
    // The buttons are clicked in this order, starting from the lookup state.
    std::vector<const char*> clicks;
    ModeLook look;
};

class Modes : public GlavTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(Modes, EveryControlLooksAsTheModeWants) {
    // Start from a lookup that filled the list, the label and the description.
    type("CG_GUN");
    ASSERT_EQ(list()->count(), 1);
    ASSERT_FALSE(memo()->toPlainText().isEmpty());
    for (const char* button : GetParam().clicks) click(button);

    const ModeLook& want = GetParam().look;
    EXPECT_EQ(child<QWidget>("btOK")->isVisible(), want.okCancel);
    EXPECT_EQ(child<QWidget>("btCancel")->isVisible(), want.okCancel);
    EXPECT_EQ(child<QWidget>("btNew")->isVisible(), want.newButton);
    EXPECT_EQ(child<QWidget>("btTipsFind")->isVisible(), want.searchAndEditor);
    EXPECT_EQ(child<QWidget>("btCfgViewer")->isVisible(), want.searchAndEditor);
    EXPECT_EQ(child<QWidget>("rbStart")->isVisible(), want.radios);
    EXPECT_EQ(child<QWidget>("rbInclude")->isVisible(), want.radios);
    EXPECT_EQ(list()->isEnabled(), want.listEnabled);
    EXPECT_EQ(list()->count(), 0);
    EXPECT_EQ(input()->text(), u(want.input));
    // The whole input text is selected, so the first key typed replaces any prompt.
    EXPECT_EQ(input()->selectedText(), u(want.input));
    EXPECT_EQ(memo()->toPlainText(), u(want.memo));
    EXPECT_EQ(memo()->isReadOnly(), want.memoReadOnly);
    EXPECT_EQ(tip(), "");
    EXPECT_EQ(child<QLabel>("lblZagl")->text(), u(want.title));
    EXPECT_EQ(child<QLabel>("lblZagl")->geometry(), QRect(80, want.titleTop, 225, 16));
    EXPECT_EQ(services.beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(Glav, Modes,
                         testing::Values(ModeCase{"Add", {"btNew"}, kAdd}, ModeCase{"Search", {"btTipsFind"}, kSearch},
                                         ModeCase{"BackFromAdd", {"btNew", "btCancel"}, kLookup},
                                         ModeCase{"BackFromSearch", {"btTipsFind", "btCancel"}, kLookup}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlavTest, StartsInLookupModeWithTheLayoutsGeometry) {
    EXPECT_EQ(win->size(), QSize(610, 500));
    EXPECT_TRUE(win->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(child<QLabel>("lblCount")->text(), u("Команд в базе :  6"));
    EXPECT_FALSE(child<QWidget>("btOK")->isVisible());
    EXPECT_TRUE(child<QRadioButton>("rbStart")->isChecked());
    const struct {
        const char* name;
        QRect rect;
    } controls[] = {
        {"lblZagl", {80, 76, 225, 16}},      {"lblCount", {352, 440, 181, 16}}, {"lblTip", {80, 440, 265, 16}},
        {"btTipsFind", {322, 114, 201, 20}}, {"btNew", {322, 148, 201, 20}},    {"btCfgViewer", {322, 188, 201, 20}},
        {"btCancel", {434, 234, 89, 20}},    {"btExit", {434, 268, 89, 20}},    {"btOK", {322, 234, 89, 20}},
        {"btAbout", {322, 268, 89, 20}},     {"btMin", {544, 40, 25, 25}},      {"txtInput", {80, 132, 217, 24}},
        {"boxCmd", {78, 186, 222, 96}},      {"memoTips", {78, 312, 456, 113}}, {"rbInclude", {230, 102, 81, 12}},
        {"rbStart", {72, 102, 73, 12}},
    };
    for (const auto& c : controls) EXPECT_EQ(child<QWidget>(c.name)->geometry(), c.rect) << c.name;
    // Buttons never take the focus, so clicking one keeps the input's.
    click("btTipsFind");
    EXPECT_EQ(QApplication::focusWidget(), input());
}

TEST_F(GlavTest, SearchModeTakesTheFocusFromTheList) {
    type("cg");
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(list()->item(0)).center());
    ASSERT_EQ(QApplication::focusWidget(), list());
    click("btTipsFind");
    EXPECT_EQ(QApplication::focusWidget(), input()) << "typing replaces the selected prompt";
}

TEST_F(GlavTest, ButtonsReachTheOtherWindowsThroughTheirHooks) {
    int editor = 0, about = 0;
    win->OnShowConfigEditor = [&] { ++editor; };
    win->OnShowAbout = [&] { ++about; };
    click("btCfgViewer");
    EXPECT_EQ(editor, 1);
    // The editor hook leaves the main window enabled, unlike About.
    EXPECT_TRUE(win->isEnabled());
    click("btAbout");
    EXPECT_EQ(about, 1);
    EXPECT_FALSE(win->isEnabled());  // until the About box closes
}

}  // namespace

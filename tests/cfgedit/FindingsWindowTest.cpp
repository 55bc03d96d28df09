// The config check from the editor: F7 and the memo's context menu, the
// findings window beside the editor, its sorting, its jumps to the text and
// its "Изменено" tab.
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "EditQueries.h"
#include "EditorToolsFixture.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Nine findings of six kinds over twelve lines, the last on line 12.
const std::string kConfig =
    "seta cg_fov 100\r\n"        // 1: set again on line 2
    "seta cg_fov 200\r\n"        // 2: out of range
    "bind mouse1 +attack\r\n"    // 3: bound again on line 4
    "bind MOUSE1 +zoom\r\n"      // 4
    "seta cg_thirdperson 1\r\n"  // 5: cheat
    "seta r_picmip 0\r\n"        // 6: latched
    "// wide; cg_fvo 90\r\n"     // 7: ; in a comment, unknown name
    "name \"^1Вася\"\r\n"        // 8
    "bind x vstr zoomin\r\n"     // 9: vstr of nothing set here
    "\r\n\r\n"                   // 10, 11
    "frobnicate\r\n";            // 12: unknown

const Rows kFindings = {
    {"1", "повторное значение", "cg_fov задаётся снова в строке 2: это значение не действует"},
    {"2", "значение", "cg_fov: значение 200 вне диапазона 1–160"},
    {"3", "повторный bind", "mouse1: клавиша назначается снова в строке 4, это назначение пропадёт"},
    {"5", "не действует", "cg_thirdperson действует только при sv_cheats 1: на обычном сервере значение не изменится"},
    {"6", "перезапуск", "r_picmip: новое значение вступит в силу после vid_restart или при следующем запуске игры"},
    {"7", "; в комментарии", "«;» внутри комментария: Quake 3 1.32 выполнит текст после неё как команду"},
    {"7", "неизвестное имя", "cg_fvo: такого имени нет в базе; возможно, вы имели в виду cg_fov"},
    {"9", "vstr без значения", "vstr zoomin: этот конфиг не задаёт zoomin, значение должно прийти из другого места"},
    {"12", "неизвестное имя", "frobnicate: такого имени нет в базе"},
};

class FindingsWindow : public EditorTools {
protected:
    // F7 goes to the memo, which the fixture has focused.
    void check() { QTest::keyClick(&memo(), Qt::Key_F7); }
    // Choosing a row and pressing Return is the keyboard way to jump to that place in the text.
    void activateRow(int row) {
        QTreeWidget& list = box("boxFindings");
        list.setCurrentItem(list.topLevelItem(row));
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Return);
    }
    std::string summary() { return findings()->findChild<QLabel*>("lblSummary")->text().toStdString(); }
};

TEST_F(FindingsWindow, F7ListsTheFindingsBesideTheEditor) {
    setText(kConfig);
    // The findings window is created only by the first check.
    EXPECT_EQ(findings(), nullptr) << "nothing runs before it is asked for";
    check();
    ASSERT_NE(findings(), nullptr);
    EXPECT_TRUE(findings()->isVisible());
    EXPECT_EQ(findings()->windowTitle().toStdString(), "Проверка конфига");
    EXPECT_EQ(rows("boxFindings"), kFindings);
    EXPECT_EQ(summary(), "Замечаний: 9. Изменено переменных: 4.");
    // It opens level with the editor and lies wholly within the screen's free area.
    EXPECT_EQ(findings()->frameGeometry().top(), editor.frameGeometry().top());
    EXPECT_TRUE(findings()->screen()->availableGeometry().contains(findings()->frameGeometry()));
    EXPECT_TRUE(memo().hasFocus()) << "the editor keeps the keyboard";
    EXPECT_TRUE(services.errors.empty());

    // A second check replaces the list and the summary instead of adding to them.
    setText("seta cg_fov 110");
    check();
    EXPECT_TRUE(rows("boxFindings").empty());
    EXPECT_EQ(summary(), "Замечаний нет. Изменено переменных: 1.");
}

TEST_F(FindingsWindow, EachColumnSortsTheList) {
    setText(kConfig);
    check();
    QHeaderView* header = box("boxFindings").header();
    // A click 5 pixels into a header section sorts by that column, and section 1 is the kind.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 5, 5));
    const Rows byKind = rows("boxFindings");
    EXPECT_TRUE(std::is_sorted(byKind.begin(), byKind.end(), [](const auto& a, const auto& b) { return a[1] < b[1]; }));
    EXPECT_NE(byKind, kFindings);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 5, 5));
    EXPECT_EQ(rows("boxFindings"), kFindings) << "lines in number order: 12 after 9";
    // A second click on the line header reverses the numeric order, putting 12 first.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 5, 5));
    EXPECT_EQ(rows("boxFindings").front()[0], "12");
}

TEST_F(FindingsWindow, EnterOrDoubleClickSelectsThePlace) {
    setText(kConfig);
    check();
    activateRow(1);
    EXPECT_EQ(selectedText(), "200");
    EXPECT_EQ(edit::lineFromChar(memo(), edit::selStart(memo())), 1);
    EXPECT_TRUE(memo().hasFocus()) << "back in the memo, ready to type";

    QTreeWidget& list = box("boxFindings");
    const QRect last = list.visualItemRect(list.topLevelItem(8));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, last.center());  // a double click's first half
    EXPECT_EQ(selectedText(), "200") << "one click only chooses the row";
    // Only the double click on the last row jumps to its place.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, last.center());
    EXPECT_EQ(selectedText(), "frobnicate");
}

TEST_F(FindingsWindow, ChangedTabListsValuesOffTheirDefault) {
    setText(kConfig);
    check();
    auto* tabs = findings()->findChild<QTabWidget*>("tabsFindings");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(1).toStdString(), "Изменено");
    EXPECT_EQ(rows("boxChanged"), (Rows{{"cg_fov", "200", "90"},
                                        {"cg_thirdperson", "1", "0"},
                                        {"name", "^1Вася", "UnnamedPlayer"},
                                        {"r_picmip", "0", "1"}}));
    QTreeWidget& changed = box("boxChanged");
    tabs->setCurrentIndex(1);
    changed.setCurrentItem(changed.topLevelItem(2));
    changed.setFocus();
    // The keypad Enter key jumps too, and on this list it selects the variable's name in the text.
    QTest::keyClick(&changed, Qt::Key_Enter);
    EXPECT_EQ(selectedText(), "name");
}

TEST_F(FindingsWindow, TypingNeverRechecks) {
    setText(kConfig);
    check();
    setCaret(edit::textLength(memo()));
    QTest::keyClicks(&memo(), "seta cg_fov 500");
    EXPECT_EQ(rows("boxFindings"), kFindings);
    // The list stays as it was, and the summary only adds that the text changed since the check.
    EXPECT_EQ(summary(), "Замечаний: 9. Изменено переменных: 4. Текст изменён после проверки: F7 проверит его снова.");
    check();
    EXPECT_EQ(rows("boxFindings").size(), kFindings.size() + 2) << "out of range, and line 2 set again";
}

TEST_F(FindingsWindow, GoesAwayWithTheEditor) {
    setText(kConfig);
    check();
    ASSERT_TRUE(findings()->isVisible());
    editor.showMinimized();
    EXPECT_FALSE(findings()->isVisible()) << "minimised by Назад";
    editor.showNormal();
    check();
    ASSERT_TRUE(findings()->isVisible());
    editor.close();
    EXPECT_FALSE(findings()->isVisible()) << "closed";
}

// The test also checks that the window has a maximise button and takes any size set on it.
TEST_F(FindingsWindow, GrowsAsThePlayerWantsAndEscapeClosesIt) {
    setText(kConfig);
    check();
    QWidget& window = *findings();
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    window.resize(1200, 700);
    EXPECT_EQ(window.size(), QSize(1200, 700));
    EXPECT_GT(box("boxFindings").width(), 1100) << "the list follows the window";
    QApplication::setActiveWindow(&window);  // as a click into it does
    box("boxFindings").setFocus();
    // Escape from inside the list hides only the findings window.
    QTest::keyClick(&box("boxFindings"), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(editor.isVisible());
}

TEST_F(FindingsWindow, ContextMenuOffersTheCheck) {
    setText(kConfig);
    std::vector<std::string> entries;
    // The zero timer fires once the context menu's own event loop runs. It reads the open popup,
    // triggers its last entry and closes it.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            if (!action->isSeparator()) entries.push_back(action->text().toStdString());
        menu->actions().back()->trigger();
        menu->close();
    });
    // The event goes straight to the viewport at character 2, with the matching global position
    // for the menu.
    QContextMenuEvent event(QContextMenuEvent::Mouse, cellCenter(2), memo().viewport()->mapToGlobal(cellCenter(2)));
    QApplication::sendEvent(memo().viewport(), &event);
    ASSERT_GE(entries.size(), 2u) << "the edit control's own entries stay";
    EXPECT_EQ(entries.back(), "Проверить конфиг");
    ASSERT_NE(findings(), nullptr);
    // Triggering the last entry gives the same findings as F7.
    EXPECT_EQ(rows("boxFindings"), kFindings);
}

}  // namespace

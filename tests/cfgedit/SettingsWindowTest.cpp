/*
 * Drives the settings window through EditorWindows, which starts and stops the program in a
 * scratch directory, feeds scripted dialog answers and records errors and messages. start reads
 * cfg.tnw and applies it to the memo's font, colours and highlighting rules, and may auto-load a
 * config. Closing the window, or stop, writes the settings back. The tests cover short, long and
 * bad files, the colour, font and path pickers, and the Windows-1251 limit on the auto-load path.
 * They also cover writing the file through a link while keeping its permissions, and failing to
 * write it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QStyleOptionButton>
#include <QTest>
#include <filesystem>

#include "EditQueries.h"
#include "EditorWindows.h"
#include "Fonts.h"
#include "QtColor.h"
#include "QtText.h"
#include "Readability.h"
#include "settings/SettingsWriter.h"

namespace {

std::string lines(std::initializer_list<std::string> items) {
    std::string text;
    for (const auto& l : items) text += l + "\r\n";
    return text;
}

// What a first run writes: the form values, an empty auto-load path and every option off.
const std::string kFirstRun = lines({"MS Sans Serif", "8", "clWhite", "clNavy", "clTeal", "clOlive", "clSilver", "",
                                     "cfgAutoLoad_off", "fontAutoLoad_off", "autoDate_off"});

class SettingsWindow : public ::testing::Test {
protected:
    QCheckBox* box(const char* name) { return w.settingsChild<QCheckBox>(name); }
    QLineEdit* path() { return w.settingsChild<QLineEdit>("txtAutoLoad"); }
    QLabel* label(const char* name) { return w.settingsChild<QLabel>(name); }
    TColor memoBackground() { return w.memo().Color(); }
    // Part of a control as the shown form paints it, background and all.
    QImage onTheForm(QWidget* control, const QRect& part) {
        // Maps the part's top-left from control to settings-window coordinates, then crops a grab
        // of the whole window, so the pixels include the form painted behind the control.
        const QRect where(control->mapTo(&w.settings(), part.topLeft()), part.size());
        return w.settings().grab().toImage().copy(where);
    }
    TColor memoText() { return w.memo().FontColor(); }

    EditorWindows w;
};

TEST_F(SettingsWindow, FirstRunKeepsTheFormValuesAndWritesThemAtTheEnd) {
    w.start();
    EXPECT_EQ(w.caption(&w.settings()), w1251("Настройка"));
    EXPECT_EQ(w.settings().size(), QSize(377, 225));
    EXPECT_EQ(w.painted("lblFonColor"), QColor(Qt::white));
    EXPECT_EQ(w.painted("lblFindColor"), toQColor(colors::clNavy));
    EXPECT_EQ(w.painted("lblOtherColor"), toQColor(colors::clTeal));
    EXPECT_EQ(w.painted("lblZnachColor"), toQColor(colors::clOlive));
    EXPECT_EQ(w.painted("lblCommentsColor"), toQColor(colors::clSilver));
    // With no file yet, the memo keeps its own black background and white text; the form colours
    // reach it only when a file is read on the next start.
    EXPECT_EQ(memoBackground(), colors::clBlack);
    EXPECT_EQ(memoText(), colors::clWhite);
    ASSERT_EQ(w.memo().ColorRules().Count(), 3) << "coloured from the first start on";
    // Rule item 1 pairs bind with the found colour's name, Navy here.
    EXPECT_EQ(w.memo().ColorRules().Items(1).Keywords()[0], "bind;Navy");
    EXPECT_TRUE(w.services.errors.empty());
    w.stop();
    // stop writes the file even though nothing was changed.
    EXPECT_EQ(w.dir.read("cfg.tnw"), kFirstRun);

    // The second start shows what the first one recorded.
    w.start();
    EXPECT_EQ(memoBackground(), colors::clWhite);
    // The memo's text colour comes from the fifth line (other, clTeal), not the fourth.
    EXPECT_EQ(memoText(), colors::clTeal);
    EXPECT_EQ(w.memo().ColorRules().Count(), 3);
}

TEST_F(SettingsWindow, FullFileIsAppliedAndTheConfigAutoLoaded) {
    w.dir.write("auto.cfg", "bind x y\r\n");
    // The eighth line points at auto.cfg; cfgAutoLoad_on opens it at start, and autoDate_on
    // appends a // date line to it.
    w.dir.write("cfg.tnw", lines({"Courier New", "12", "$00563412", "clRed", "clYellow", "clAqua", "clGray",
                                  w.dir.path("auto.cfg"), "cfgAutoLoad_on", "fontAutoLoad_on", "autoDate_on"}));
    w.start();
    EXPECT_EQ(w.memo().font().family(), "Courier New");
    EXPECT_EQ(w.memo().font().pointSize(), 12);
    EXPECT_EQ(label("lblFontName")->text(), "Courier New");
    EXPECT_EQ(memoBackground(), colors::rgb(0x12, 0x34, 0x56));
    EXPECT_EQ(memoText(), colors::clYellow);
    EXPECT_TRUE(box("cbAutoLoad")->isChecked() && path()->isEnabled());
    EXPECT_TRUE(box("cbAutoFont")->isChecked() && box("cbAutoDate")->isChecked());
    ASSERT_EQ(w.memo().ColorRules().Count(), 3);
    EXPECT_EQ(w.memo().ColorRules().Items(1).Keywords()[0], "bind;Red");
    // Rule item 0 gives text between quote marks the values colour from the sixth line, Aqua.
    EXPECT_EQ(w.memo().ColorRules().Items(0).KeyBegEndLst()[0], "\";\";Aqua");
    // Today's date in the system locale's short format, the form the appended date line takes.
    const std::string today = fromQString(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    EXPECT_EQ(w.memoText(), "bind x y\r\n//" + today + "\r\n") << "loaded before the user sees it";
    // The editor is still hidden, so the config was loaded before it is ever shown.
    EXPECT_FALSE(w.editor().isVisible());
}

TEST_F(SettingsWindow, ShortEmptyAndLongFiles) {
    struct Case {
        std::string file;
        const char* font;
        TColor background;
        TColor text;  // unread, line 5 leaves the memo's own white
    };
    // An empty file still sets the font name to empty, because zero bytes are one empty line.
    // Lines past the eleventh are ignored without error.
    for (const Case& c : {Case{lines({"Arial", "10", "clBlack"}), "Arial", colors::clBlack, colors::clWhite},
                          Case{"", "", colors::clBlack, colors::clWhite},
                          Case{kFirstRun + "garbage\r\nmore\r\n", "MS Sans Serif", colors::clWhite, colors::clTeal}}) {
        w.dir.write("cfg.tnw", c.file);
        w.start();
        EXPECT_TRUE(w.services.errors.empty()) << c.file;
        EXPECT_EQ(fromQString(label("lblFontName")->text()), c.font);
        EXPECT_EQ(memoBackground(), c.background);
        EXPECT_EQ(memoText(), c.text);
        EXPECT_EQ(w.memo().ColorRules().Count(), 3) << "the rules are built";
        w.stop();
    }
}

TEST_F(SettingsWindow, BadNumberShowsTheErrorKeepsEarlierLinesAndLoadsNothing) {
    w.dir.write("auto.cfg", "bind x y\r\n");
    // The fifth line is bad, so reading stops before the path and cfgAutoLoad_on lines, and
    // nothing is auto-loaded.
    w.dir.write("cfg.tnw", lines({"Arial", "10", "clBlack", "clRed", "clPink", "clRed", "clRed", w.dir.path("auto.cfg"),
                                  "cfgAutoLoad_on"}));
    w.start();
    ASSERT_EQ(w.services.errors.size(), 1u);
    EXPECT_EQ(w.services.errors[0], "'clPink' is not a valid integer value");
    EXPECT_EQ(w.memo().font().family(), "Arial");
    EXPECT_EQ(memoBackground(), colors::clBlack);
    // found from the fourth line is applied as red; other keeps the form's teal.
    EXPECT_EQ(w.painted("lblFindColor"), QColor(Qt::red));
    EXPECT_EQ(w.painted("lblOtherColor"), toQColor(colors::clTeal));
    ASSERT_EQ(w.memo().ColorRules().Count(), 3);
    EXPECT_EQ(w.memo().ColorRules().Items(1).Keywords()[0], "bind;Red") << "the colour read before the bad line";
    EXPECT_EQ(w.memoText(), "") << "nothing auto-loaded";
}

TEST_F(SettingsWindow, AutoLoadLineMustBeExact) {
    for (const char* word : {"cfgAutoLoad_ON", ""}) {
        // Cuts kFirstRun just before the auto-load word and puts the test word there as the last
        // line.
        w.dir.write("cfg.tnw", kFirstRun.substr(0, kFirstRun.find("cfgAutoLoad")) + word + "\r\n");
        w.start();
        EXPECT_FALSE(box("cbAutoLoad")->isChecked()) << word;
        EXPECT_FALSE(path()->isEnabled()) << word;
        w.stop();
    }
}

TEST_F(SettingsWindow, RuleColoursRebuildTheRulesOtherColoursDoNot) {
    w.start();
    const auto found = [&] { return w.memo().ColorRules().Items(1).Keywords()[0]; };
    // Answers are used one per colour dialog in order; the nullopt answer is the cancelled dialog
    // below.
    w.dialogs.colorAnswers = {colors::rgb(1, 2, 3), colors::rgb(0x12, 0x34, 0x56), std::nullopt, colors::clRed};
    w.click(label("lblFonColor"));
    EXPECT_EQ(memoBackground(), colors::rgb(1, 2, 3));
    w.click(label("lblOtherColor"));
    EXPECT_EQ(memoText(), colors::rgb(0x12, 0x34, 0x56));
    EXPECT_EQ(found(), "bind;Navy") << "background and text colour are no rule colours";

    w.click(label("lblZnachColor"));  // cancelled
    EXPECT_EQ(w.painted("lblZnachColor"), toQColor(colors::clOlive));

    w.click(label("lblFindColor"));
    ASSERT_EQ(w.memo().ColorRules().Count(), 3);
    EXPECT_EQ(found(), "bind;Red");
    // Each dialog starts from the last colour chosen in any colour dialog. The cancelled third
    // dialog leaves that start at the second answer for the fourth.
    EXPECT_EQ(w.dialogs.colorStarts,
              (std::vector<TColor>{colors::clGreen, colors::rgb(1, 2, 3), colors::rgb(0x12, 0x34, 0x56),
                                   colors::rgb(0x12, 0x34, 0x56)}))
        << "the dialog opens with its last choice, green the first time";
}

TEST_F(SettingsWindow, BackgroundShowsAtOnceInTheShownEditor) {
    w.start();
    w.editor().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.editor()));
    w.dialogs.colorAnswers = {colors::rgb(10, 120, 200)};
    w.click(label("lblFonColor"));
    const QImage shot = w.memo().viewport()->grab().toImage();
    // Samples the middle of the bottom edge, below any text in the empty memo, to see the new
    // background painted at once.
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() - 5), QColor(10, 120, 200));
}

TEST_F(SettingsWindow, FontDialogStartsFromTheEditorsFont) {
    w.start();
    w.dialogs.fontAnswers = {FontChoice{"Courier New", 14}};
    w.click(label("lblFontName"));
    ASSERT_EQ(w.dialogs.fontStarts.size(), 1u);
    // The dialog starts from the memo's font, which after a first start is the form's MS Sans
    // Serif 8.
    EXPECT_EQ(w.dialogs.fontStarts[0].name, "MS Sans Serif");
    EXPECT_EQ(w.dialogs.fontStarts[0].size, 8);
    EXPECT_EQ(w.memo().font().family(), "Courier New");
    EXPECT_EQ(w.memo().font().pointSize(), 14);
    EXPECT_EQ(label("lblFontName")->text(), "Courier New");
}

TEST_F(SettingsWindow, LongFontNameLosesItsEndOnly) {
    w.start();
    const std::string name = "Long Font Family Name That Does Not Fit";
    w.dialogs.fontAnswers = {FontChoice{name, 10}};
    w.click(label("lblFontName"));
    const QLabel* shown = label("lblFontName");
    EXPECT_TRUE(shown->text().startsWith("Long Font")) << shown->text().toStdString();
    // U+2026 is the horizontal ellipsis that ends a shortened name.
    EXPECT_TRUE(shown->text().endsWith(QChar(0x2026)));
    // The shortened text must fit the label's width, while the tool tip keeps the whole name.
    EXPECT_LE(QFontMetricsF(shown->font()).horizontalAdvance(shown->text()), shown->width());
    EXPECT_EQ(shown->toolTip(), QString::fromStdString(name));
    EXPECT_EQ(w.memo().font().family(), QString::fromStdString(name)) << "the editor takes the whole name";
}

TEST_F(SettingsWindow, CheckBoxCaptionsReadWholeAndTicksStandOut) {
    fonts::installSubstitutes();
    w.start();
    w.settings().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.settings()));
    const struct {
        const char* name;
        QRect designed;
    } boxes[] = {{"cbAutoLoad", {16, 144, 89, 17}}, {"cbAutoFont", {8, 40, 345, 17}}, {"cbAutoDate", {8, 64, 345, 17}}};
    for (const auto& b : boxes) {
        QCheckBox* checkBox = box(b.name);
        checkBox->setChecked(true);
        EXPECT_EQ(checkBox->geometry(), b.designed);
        QStyleOptionButton option;
        // initFrom takes the box's state, rect and font, so subElementRect returns the areas the
        // style paints for it.
        option.initFrom(checkBox);
        const QRect caption = checkBox->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, checkBox);
        const QRect indicator = checkBox->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, checkBox);
        EXPECT_LE(QFontMetricsF(checkBox->font()).horizontalAdvance(checkBox->text()), caption.width()) << b.name;
        EXPECT_GE(inkContrast(onTheForm(checkBox, caption)), kReadable) << b.name;
        EXPECT_GE(inkContrast(onTheForm(checkBox, indicator)), kReadable) << b.name << ": the tick";
    }
}

TEST_F(SettingsWindow, AutoLoadBoxAndPathField) {
    w.start();
    w.settings().show();
    box("cbAutoLoad")->click();
    EXPECT_TRUE(path()->isEnabled());
    // The scripted dialog returns a UTF-8 path; the field holds its Windows-1251 form, hence the
    // comparison through w1251.
    w.dialogs.paths.push_back(std::filesystem::path(u8"/tmp/мой.cfg"));
    w.click(path());
    EXPECT_EQ(fromQString(path()->text()), w1251("/tmp/мой.cfg"));
    EXPECT_EQ(w.dialogs.titles.back(), w1251("Укажите конфиг для автозагрузки"));
    box("cbAutoLoad")->click();
    EXPECT_FALSE(path()->isEnabled());
    w.click(path());
    EXPECT_EQ(w.dialogs.titles.size(), 1u) << "a disabled path field asks for nothing";
    const QImage field = path()->grab().toImage();
    int darkest = 255;
    // Skips a 2-pixel border and any pixel that is not fully opaque, then takes the darkest grey
    // level.
    for (int y = 2; y < field.height() - 2; ++y)
        for (int x = 2; x < field.width() - 2; ++x)
            if (const QRgb pixel = field.pixel(x, y); qAlpha(pixel) == 255) darkest = std::min(darkest, qGray(pixel));
    EXPECT_GT(darkest, 64) << "a disabled path is shown grey, not black";
}

TEST_F(SettingsWindow, AutoLoadPathMustFitTheSettingsFile) {
    const std::string refusal = w1251(
        "Этот путь нельзя сохранить в настройках: в нём есть символы, которых нет в кодировке Windows-1251. "
        "Переименуйте файл или папку.");
    w.start();
    w.settings().show();
    box("cbAutoLoad")->click();
    // The first path is accepted. The second, with é, is refused and leaves the field and the
    // file's path line unchanged.
    w.dialogs.paths = {std::filesystem::path(u8"/tmp/мой.cfg"), std::filesystem::path(u8"/tmp/café.cfg")};
    w.click(path());
    w.click(path());
    EXPECT_EQ(path()->text(), QString::fromUtf8("/tmp/мой.cfg")) << "the path cfg.tnw cannot hold is not taken";
    EXPECT_EQ(w.services.messages, std::vector<std::string>{refusal});

    // A typed ω is refused the same way, and that adds a second message.
    QKeyEvent omega(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("ω"));
    QApplication::sendEvent(path(), &omega);
    EXPECT_EQ(path()->text(), QString::fromUtf8("/tmp/мой.cfg")) << "nor typed into the field";
    EXPECT_EQ(w.services.messages.size(), 2u);
    w.stop();
    // The accepted path is written as the eighth line in Windows-1251 bytes, with cfgAutoLoad_on
    // after it.
    EXPECT_EQ(w.dir.read("cfg.tnw"), kFirstRun.substr(0, kFirstRun.find("\r\ncfgAutoLoad")) + w1251("/tmp/мой.cfg") +
                                         "\r\ncfgAutoLoad_on\r\nfontAutoLoad_off\r\nautoDate_off\r\n");
}

TEST_F(SettingsWindow, FontSizeTheEditorCannotShowIsNotApplied) {
    struct Case {
        const char* line;
        int size;  // the editor's afterwards, and what the file records at the end
    };
    for (const Case& c :
         {Case{"12", 12}, Case{"72", 72}, Case{"0", 8}, Case{"-5", 8}, Case{"1000", 8}, Case{"2147483647", 8}}) {
        w.dir.write("cfg.tnw", lines({"Arial", c.line}));
        w.start();
        EXPECT_EQ(w.memo().font().pointSize(), c.size) << c.line;
        w.stop();
        const std::string recorded = lines({"Arial", std::to_string(c.size)});
        EXPECT_EQ(w.dir.read("cfg.tnw").substr(0, recorded.size()), recorded) << c.line;
    }
}

TEST_F(SettingsWindow, SettingsFileIsWrittenThroughItsLinkAndKeepsItsRights) {
    namespace fs = std::filesystem;
    const fs::path real = fs::path(w.dir.path("home")) / "cfg.tnw";
    fs::create_directory(real.parent_path());
    writeFile(real, kFirstRun);
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    // cfg.tnw is a link to home/cfg.tnw with owner-only read and write. Saving must write the
    // target, keep the link a link and keep those permissions.
    fs::create_symlink(real, w.dir.path("cfg.tnw"));
    w.start();
    w.dialogs.colorAnswers = {colors::clRed};
    w.click(label("lblFonColor"));
    w.settings().show();
    EXPECT_TRUE(w.settings().close());
    EXPECT_TRUE(fs::is_symlink(w.dir.path("cfg.tnw")));
    const std::string written = lines({"MS Sans Serif", "8", "clRed"});
    EXPECT_EQ(fileBytes(real).substr(0, written.size()), written);
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SettingsWindow, ClosingWritesTheFileWithAFontTakenFromAConfig) {
    w.start();
    box("cbAutoFont")->setChecked(true);
    // Opening a config whose line names a font, with cbAutoFont checked, sets the editor font, and
    // closing records it as the first line.
    w.dir.write("f.cfg", "//font:Courier New\r\n");
    w.editor().OpenConfig(w.dir.path("f.cfg"));
    w.settings().show();
    EXPECT_TRUE(w.settings().close());
    EXPECT_FALSE(w.settings().isVisible());
    EXPECT_EQ(w.dir.read("cfg.tnw").substr(0, 13), "Courier New\r\n");
}

TEST_F(SettingsWindow, EscapeClosesTheWindowAndWritesTheFile) {
    w.start();
    w.settings().show();
    w.settings().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.settings()));
    box("cbAutoDate")->setChecked(true);
    QTest::keyClick(&w.settings(), Qt::Key_Escape);
    EXPECT_FALSE(w.settings().isVisible());
    EXPECT_NE(w.dir.read("cfg.tnw").find("autoDate_on"), std::string::npos);
}

TEST_F(SettingsWindow, UnwritableFileKeepsTheWindowOpenAndTheEndStillComes) {
    w.start();
    // A directory where the file should be makes every write fail.
    std::filesystem::create_directory(w.dir.path("cfg.tnw"));  // nothing can replace it
    w.settings().show();
    // The failed write refuses the close and reports one error.
    EXPECT_FALSE(w.settings().close());
    EXPECT_TRUE(w.settings().isVisible());
    ASSERT_EQ(w.services.errors.size(), 1u);
    EXPECT_EQ(w.services.errors[0], "Cannot create file " + w.dir.path("cfg.tnw"));
    w.stop();
    // stop tries again, reports a second error, and still finishes.
    EXPECT_EQ(w.services.errors.size(), 2u);
}

}  // namespace

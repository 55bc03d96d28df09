/*
 * Drives the main window's add mode through its buttons and checks what reaches base.tnw on disk,
 * along with the tip and count labels, beeps and errors. AddMode enters the mode with btNew before
 * each test. Its enter() types the name key by key and sets the description directly. A successful
 * add appends a bracketed entry, reloads the base and fires OnBaseAppended. Duplicates, bad names
 * and write failures leave the file byte for byte as it was. The last two tests build their own
 * windows, one over a tiny disk and one over a thousand-entry base.
 */
#include <QDir>
#include <QTimer>

#include "Application.h"
#include "FileRead.h"
#include "GlavFixture.h"
#include "SmallDisk.h"
#include "frmAbout.h"

namespace {

class AddMode : public GlavTest {
protected:
    void SetUp() override {
        GlavTest::SetUp();
        // Every test in this fixture starts in add mode.
        click("btNew");
    }
    void enter(const char* name, const char* description) {
        type(u(name));
        memo()->setPlainText(u(description));
    }
};

TEST_F(AddMode, NewCommandIsAppendedReloadedAndTheModeStays) {
    int rebuilt = 0;
    win->OnBaseAppended = [&] { ++rebuilt; };
    enter("cg_new", "a\n[b]");
    click("btOK");
    // The entry is preceded by a CRLF separator. The description's line breaks become CRLF, and a
    // description line starting with '[' gets a leading space, as "[b]" becomes " [b]", so it
    // cannot read as a new name.
    EXPECT_EQ(dir.read("base.tnw"), w1251(kGlavBase) + "\r\n[cg_new]\r\na\r\n [b]\r\n");
    EXPECT_EQ(tip(), u("Команда cg_new добавлена!"));
    // The sample base has six entries, and the new one makes seven; the repeated cg_fov counts
    // twice.
    EXPECT_EQ(child<QLabel>("lblCount")->text(), u("Команд в базе :  7"));
    // The appended entry is entry(7) in a base of six, so numbering here starts at 1.
    EXPECT_EQ(win->base().entry(7).tip, "a\r\n [b]\r\n");
    EXPECT_EQ(rebuilt, 1);
    EXPECT_TRUE(child<QWidget>("btOK")->isVisible());
    EXPECT_EQ(input()->text(), "cg_new");
    EXPECT_EQ(services.beeps, 0);

    // A second OK with the same name beeps and neither writes nor rebuilds.
    click("btOK");  // the same name again is now a duplicate
    EXPECT_EQ(tip(), u("Команда cg_new уже есть !"));
    EXPECT_EQ(services.beeps, 1);
    EXPECT_EQ(rebuilt, 1);
}

TEST_F(AddMode, ACommandAnotherCopyAddedMeanwhileIsADuplicateAndTheDescriptionStays) {
    int rebuilt = 0;
    win->OnBaseAppended = [&] { ++rebuilt; };
    // Writing the entry straight to the file after this window loaded the base stands for another
    // copy of the program adding it.
    const std::string theirs = w1251(kGlavBase) + "\r\n[cg_new]\r\ntheirs\r\n";
    dir.write("base.tnw", theirs);
    enter("cg_new", "mine");
    click("btOK");
    // The file is reread before appending, so the duplicate check sees their entry and writes
    // nothing. The base is still reloaded, which is why rebuilt is 1 and the count reads 7.
    EXPECT_EQ(dir.read("base.tnw"), theirs);
    EXPECT_EQ(tip(), u("Команда cg_new уже есть !"));
    EXPECT_EQ(services.beeps, 1);
    EXPECT_EQ(child<QLabel>("lblCount")->text(), u("Команд в базе :  7"));
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(memo()->toPlainText(), u("mine"));
}

TEST_F(AddMode, BaseEndingInByte26TakesTheCommandWhereItsTextEnds) {
    // The trailing byte 26 ends the text. The new entry is written where the text ends, and the
    // byte is not kept.
    dir.write("base.tnw", w1251(kGlavBase) + "\x1A");
    enter("cg_new", "a");
    click("btOK");
    EXPECT_EQ(dir.read("base.tnw"), w1251(kGlavBase) + "\r\n[cg_new]\r\na\r\n");
    EXPECT_EQ(child<QLabel>("lblCount")->text(), u("Команд в базе :  7"));
    click("btOK");
    EXPECT_EQ(tip(), u("Команда cg_new уже есть !")) << "the loader sees the new command";
}

TEST_F(AddMode, RepeatedOkWhileTheBaseReloadsWritesOneEntry) {
    // Long enough that reloading it lets pending events run.
    std::string big = w1251(kGlavBase);
    // Two hundred thousand small entries make the reload slow enough to run pending events. The
    // zero-interval timer then clicks OK up to six more times while the first click is still
    // working.
    for (int i = 0; i < 200000; ++i) big += "[c" + std::to_string(i) + "]\r\nd\r\n";
    dir.write("base.tnw", big);
    enter("cg_new", "a");
    int moreClicks = 0;
    QTimer impatient;
    QObject::connect(&impatient, &QTimer::timeout, [&] {
        if (moreClicks < 6) {
            ++moreClicks;
            click("btOK");
        }
    });
    impatient.start(0);
    click("btOK");
    impatient.stop();
    ASSERT_GT(moreClicks, 0) << "the reload let no events run";

    const std::string file = dir.read("base.tnw");
    // The old content is intact and exactly one entry follows it. The tip still reports the add
    // rather than a duplicate, so the extra clicks were not handled at all.
    ASSERT_EQ(file.compare(0, big.size(), big), 0);
    EXPECT_EQ(file.substr(big.size()), "\r\n[cg_new]\r\na\r\n");
    // The count is 200000 generated entries plus the six in kGlavBase plus the new one.
    EXPECT_EQ(child<QLabel>("lblCount")->text(), u("Команд в базе :  200007"));
    EXPECT_EQ(tip(), u("Команда cg_new добавлена!"));
}

// Clicking into the description leaves the name input. A name already in the base, matched
// regardless of case (ZoomFov against zoomfov), beeps, clears the description and returns focus
// with the name selected, writing nothing.
TEST_F(AddMode, LeavingTheInputOnAKnownNameWarnsAndComesBack) {
    enter("ZoomFov", "my text");
    QTest::mouseClick(memo()->viewport(), Qt::LeftButton);
    EXPECT_EQ(tip(), u("Команда ZoomFov уже есть !"));
    EXPECT_EQ(QApplication::focusWidget(), input());
    EXPECT_EQ(input()->selectedText(), "ZoomFov");
    EXPECT_EQ(memo()->toPlainText(), "");
    EXPECT_EQ(services.beeps, 1);
    EXPECT_EQ(dir.read("base.tnw"), w1251(kGlavBase));
}

TEST_F(AddMode, AboutBoxLeavesTheTypedNameAndDescriptionAlone) {
    TfrmAbout about;
    about.setMainWindow(win.get());
    win->OnShowAbout = [&] { about.show(); };
    enter("ZoomFov", "my text");
    click("btAbout");
    EXPECT_TRUE(about.isVisible());
    // While About is open the main window is disabled, and clicking About runs no duplicate check
    // on the typed name.
    EXPECT_FALSE(win->isEnabled());
    EXPECT_EQ(services.beeps, 0) << "no duplicate test";
    EXPECT_EQ(tip(), "");

    // A click inside the About window closes it and gives the main window back its focus on the
    // name.
    QTest::mouseClick(&about, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(win->isEnabled());
    EXPECT_EQ(win->focusWidget(), input()) << "the focus comes back to the name";
    EXPECT_EQ(input()->text(), "ZoomFov");
    EXPECT_EQ(memo()->toPlainText(), "my text");
    EXPECT_EQ(services.beeps, 0);
}

TEST_F(AddMode, EmptyNameBeepsAndWritesNothing) {
    input()->clear();
    click("btOK");
    EXPECT_EQ(services.beeps, 1);
    EXPECT_EQ(dir.read("base.tnw"), w1251(kGlavBase));
}

TEST_F(AddMode, NameThatWouldBreakTheFileIsRefused) {
    // The config editor's Add button fills the input without the key filter.
    for (QString name : {QString("a\rb"), QString("a\nb"), QString("a") + QChar(26)}) {
        services.beeps = 0;
        input()->setText(name);
        click("btOK");
        EXPECT_EQ(services.beeps, 1);
        EXPECT_EQ(tip(), u("Недопустимый символ в имени!"));
        const QLabel* lblTip = child<QLabel>("lblTip");
        EXPECT_LE(QFontMetricsF(lblTip->font()).horizontalAdvance(tip()), lblTip->width()) << "read whole";
        EXPECT_EQ(dir.read("base.tnw"), w1251(kGlavBase));
    }
}

TEST_F(AddMode, DoubleClickEmptiesNameAndDescription) {
    enter("x", "text");
    QTest::mouseDClick(input(), Qt::LeftButton);
    EXPECT_EQ(input()->text(), "");
    EXPECT_EQ(memo()->toPlainText(), "");
}

TEST_F(AddMode, FileErrorsAreShownAndTheWindowGoesOn) {
    const std::string path = dir.path("base.tnw");
    enter("cg_new", "a");
    // Removing the base before OK makes the reread fail. The error names the path, and no new file
    // is created.
    QFile::remove(QString::fromStdString(path));
    click("btOK");
    EXPECT_EQ(services.errors, std::vector<std::string>{w1251("Не могу открыть файл ") + path});
    EXPECT_FALSE(fileExists(path));
    EXPECT_EQ(tip(), "");

    // A folder with the base's name exists but cannot be read as a file, which gives a second
    // error.
    QDir().mkdir(QString::fromStdString(path));  // present, but no file to read
    click("btOK");
    EXPECT_EQ(services.errors.size(), 2u);
    click("btCancel");
    EXPECT_FALSE(child<QWidget>("btOK")->isVisible());
    type("cg_gun");
    EXPECT_EQ(items(), QStringList{"cg_gun"});  // the table loaded at start is still there
}

// SmallDisk provides a 64 KiB volume. Two thousand lines of 61 characters, about 122 KB, cannot be
// appended, so the write fails and the base must come back exactly, its byte 26 included.
TEST(AddOnAFullDisk, PutsTheBaseBackByteForByteAndShowsTheError) {
    SmallDisk disk(64 * 1024);
    setProgramDir(disk.path(""));
    RecordingServices services;
    const std::string before = w1251(kGlavBase) + "\x1A";  // the byte 26 comes back too
    writeFile(disk.path("base.tnw"), before);
    auto win = std::make_unique<TfrmGlav>();
    ASSERT_TRUE(win->FormCreate());
    win->findChild<QAbstractButton*>("btNew")->click();
    win->txtInput()->setText("zz_full");
    const QString line = QString(60, 'x') + '\n';
    win->findChild<QTextEdit*>("memoTips")->setPlainText(line.repeated(2000));
    win->findChild<QAbstractButton*>("btOK")->click();

    EXPECT_EQ(fileBytes(disk.path("base.tnw")), before) << (disk.isTmpfs() ? "tmpfs" : "file size limit");
    EXPECT_EQ(services.errors, std::vector<std::string>{w1251("Ошибка записи в файл ") + disk.path("base.tnw")});
    EXPECT_EQ(win->findChild<QLabel*>("lblTip")->text(), "");
    EXPECT_EQ(win->findChild<QLabel*>("lblCount")->text(), u("Команд в базе :  6"));
    setProgramDir("");
}

// After a base of 1000 entries gets one more, the 1001st must be found by lookup at once, and
// again after a fresh window loads the file.
TEST(AddPastTheThousandth, FoundAtOnceAndAfterARestart) {
    ProgramDirFixture dir;
    RecordingServices services;
    std::string file;
    for (int i = 1; i <= 1000; ++i) file += "[c" + std::to_string(i) + "]\r\nd\r\n";
    dir.write("base.tnw", file);
    auto win = std::make_unique<TfrmGlav>();
    ASSERT_TRUE(win->FormCreate());
    win->findChild<QAbstractButton*>("btNew")->click();
    win->txtInput()->setText("cg_late");
    win->findChild<QAbstractButton*>("btOK")->click();
    EXPECT_EQ(win->base().baseCount(), 1001);
    win->findChild<QAbstractButton*>("btCancel")->click();
    win->txtInput()->setText("cg_late");
    EXPECT_EQ(win->findChild<QListWidget*>("boxCmd")->count(), 1);

    win = std::make_unique<TfrmGlav>();
    ASSERT_TRUE(win->FormCreate());
    win->txtInput()->setText("cg_late");
    EXPECT_EQ(win->findChild<QListWidget*>("boxCmd")->count(), 1);
    EXPECT_EQ(win->findChild<QLabel*>("lblCount")->text(), u("Команд в базе :  1001"));
}

}  // namespace

// Start-up of a program installed where the user may not write: the user's
// copy of the base and the settings live in the user's own folders.
#include <QCheckBox>
#include <QDate>
#include <filesystem>

#include "BaseLoader.h"
#include "BaseLookup.h"
#include "DataFiles.h"
#include "FilePath.h"
#include "GlavFixture.h"
#include "InstalledTree.h"
#include "Startup.h"
#include "frmSet.h"
#include "settings/SettingsWriter.h"

namespace {

// Builds the settings text the installation ships with. Tests compare files against it to tell
// whether start-up copied it to the user and left the shipped file unchanged.
std::string shippedSettings() {
    EditorSettings s;
    s.fontName = "Courier New";
    s.background = 0x1E1E1E;
    s.autoDate = true;
    return formatSettings(s);
}

// Each test starts from an installed tree that holds the shipped base and settings, with nothing
// yet in the user's folders. RecordingServices collects errors, messages and questions instead of
// showing them, so tests can assert on them.
class InstalledStartup : public testing::Test {
protected:
    void SetUp() override {
        // The base is written in Windows-1251, the encoding the loader reads, so byte comparisons
        // against w1251(kGlavBase) hold.
        tree.ship("base.tnw", w1251(kGlavBase));
        tree.ship("cfg.tnw", shippedSettings());
    }
    // Adds a command through the main window as a user does: add mode, the name, the tips memo,
    // then confirm. With the tip "mine" the tests expect "\r\n[name]\r\nmine\r\n" at the end of
    // the user's base.
    void append(TfrmGlav& glav, const char* name) {
        glav.SetAddMode();
        glav.txtInput()->setText(name);
        glav.findChild<QTextEdit*>("memoTips")->setPlainText("mine");
        glav.ConfirmInput();
    }
    InstalledTree tree;
    RecordingServices services;
};

// The inner scope destroys the windows before the file checks, because the settings reach the
// user's config only when the program ends.
TEST_F(InstalledStartup, FirstStartCopiesTheBaseAndTakesTheShippedSettings) {
    {
        const auto windows = AppWindows::create();
        ASSERT_NE(windows, nullptr);
        EXPECT_EQ(fileBytes(tree.userData("base.tnw")), w1251(kGlavBase));
        // kGlavBase holds six commands.
        EXPECT_EQ(windows->frmGlav().base().baseCount(), 6);
        EXPECT_TRUE(windows->frmSet().findChild<QCheckBox*>("cbAutoDate")->isChecked());
        // A setting changed while the program runs must reach the user's config when the windows
        // go away, while the shipped cfg keeps its bytes.
        windows->frmSet().findChild<QCheckBox*>("cbAutoFont")->setChecked(true);
    }
    EditorSettings expected;
    expected.fontName = "Courier New";
    expected.background = 0x1E1E1E;
    expected.autoDate = true;
    expected.autoFont = true;
    EXPECT_EQ(fileBytes(tree.userConfig("cfg.tnw")), formatSettings(expected));
    EXPECT_EQ(fileBytes(tree.shipped("cfg.tnw")), shippedSettings());
    EXPECT_TRUE(services.errors.empty());
}

TEST_F(InstalledStartup, AppendsGoToTheUsersCopyAndOutliveARestart) {
    {
        const auto windows = AppWindows::create();
        ASSERT_NE(windows, nullptr);
        append(windows->frmGlav(), "my_cmd");
    }
    EXPECT_EQ(fileBytes(tree.userData("base.tnw")), w1251(kGlavBase) + "\r\n[my_cmd]\r\nmine\r\n");
    EXPECT_EQ(fileBytes(tree.shipped("base.tnw")), w1251(kGlavBase));
    // A second start reads the user's copy, not the shipped one, so the count rises from six to
    // seven.
    const auto again = AppWindows::create();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->frmGlav().base().baseCount(), 7);
    EXPECT_EQ(tipOf(again->frmGlav().base(), "my_cmd"), "mine\r\n");
    EXPECT_TRUE(services.errors.empty());
}

TEST_F(InstalledStartup, AUserBaseThatCannotBeMadeIsReported) {
    ScratchDir elsewhere;
    // A regular file sits where the data folder would be made, so no folder can be created under
    // that path.
    elsewhere.write("data", "a file where the user's data folder should be");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(elsewhere.path("data")));
    EXPECT_EQ(AppWindows::create(), nullptr);
    // The first error names the lock file beside the user's base. The usual missing-base message
    // follows as a box.
    EXPECT_EQ(services.errors, std::vector<std::string>{w1251("Нет доступа к файлу блокировки ") +
                                                        pathText(dataFiles().base) + ".lock"});
    EXPECT_EQ(services.messages, std::vector<std::string>{w1251("Ошибка! Не могу найти файл базы base.tnw")});
}

// A disk that filled up, a copy interrupted: the user is told and may have the
// shipped base back, with the damaged file kept beside it.
TEST_F(InstalledStartup, AnEmptyOrCutUserBaseIsReportedAndRestoredWhenTheUserAgrees) {
    const std::string shipped = w1251(kGlavBase);
    // find("[", 1) skips the header at offset 0 and stops at the second one, so cut keeps only the
    // first command and the program reports one of six.
    const std::string cut = shipped.substr(0, shipped.find("[", 1));  // the first command and no more
    const struct {
        std::string damaged, told;
        bool answer;
    } cases[] = {
        {"", w1251("Файл пуст."), true},
        {cut, w1251("Файл обрезан: команд в нем 1 из 6."), true},
        {cut, w1251("Файл обрезан: команд в нем 1 из 6."), false},
    };
    for (const auto& c : cases) {
        { const auto first = AppWindows::create(); }
        writeFile(tree.userData("base.tnw"), c.damaged);
        services.questions.clear();
        // One scripted answer to the one restore question. True restores the shipped base.
        services.confirmAnswers = {c.answer};
        const auto windows = AppWindows::create();
        ASSERT_NE(windows, nullptr);
        // The damaged file goes aside under the base's name, a "damaged-" suffix and today's date
        // in ISO form.
        const std::filesystem::path aside =
            tree.userData("base.tnw.damaged-") + QDate::currentDate().toString(Qt::ISODate).toStdString();
        EXPECT_EQ(services.questions,
                  std::vector<std::string>{w1251("База повреждена: ") + tree.userData("base.tnw") + "\n" + c.told +
                                           w1251("\n\nВосстановить базу из копии, поставляемой с программой? "
                                                 "Поврежденный файл останется рядом: ") +
                                           aside.filename().string()});
        EXPECT_EQ(fileBytes(tree.userData("base.tnw")), c.answer ? shipped : c.damaged);
        // When the user declines, the program runs on with whatever the damaged bytes load as.
        EXPECT_EQ(windows->frmGlav().base().baseCount(), c.answer ? 6 : baseFromBytes(c.damaged).baseCount());
        EXPECT_EQ(std::filesystem::exists(aside), c.answer);
        if (c.answer) EXPECT_EQ(fileBytes(aside), c.damaged);
        EXPECT_TRUE(services.errors.empty());
        // Removing the set-aside copy keeps the next case's existence check from seeing a
        // leftover.
        std::filesystem::remove(aside);
    }
}

// Where the program keeps its own files, it makes them there and nowhere else.
TEST_F(InstalledStartup, AUserBaseThatIsALinkToNothingIsReportedNotFollowed) {
    ScratchDir elsewhere;
    std::filesystem::create_directories(tree.userData(""));
    // The link points to a file that does not exist inside a scratch folder, so it is a dangling
    // link.
    std::filesystem::create_symlink(elsewhere.path("base.tnw"), tree.userData("base.tnw"));
    EXPECT_EQ(AppWindows::create(), nullptr);
    EXPECT_EQ(services.errors,
              std::vector<std::string>{w1251("Ссылка никуда не ведет: ") + pathText(tree.userData("base.tnw"))});
    EXPECT_EQ(services.messages, std::vector<std::string>{w1251("Ошибка! Не могу найти файл базы base.tnw")});
    // Nothing was created at the link's target, which shows the program did not follow the link.
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path("")));
}

TEST_F(InstalledStartup, InstalledIntoTheUsersOwnPrefixTheUsersBaseOutlivesTheNextInstall) {
    // `make install PREFIX=~/.local`: the user's data folder is the shipped one.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(tree.shipped("..")));
    {
        const auto windows = AppWindows::create();
        ASSERT_NE(windows, nullptr);
        append(windows->frmGlav(), "my_cmd");
    }
    // The shipped base.tnw keeps its bytes after the append, so installing it again below cannot
    // wipe the user's command.
    EXPECT_EQ(fileBytes(tree.shipped("base.tnw")), w1251(kGlavBase));
    tree.ship("base.tnw", w1251(kGlavBase));
    const auto again = AppWindows::create();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(tipOf(again->frmGlav().base(), "my_cmd"), "mine\r\n");
    EXPECT_TRUE(services.errors.empty());
}

TEST_F(InstalledStartup, TheUsersFoldersMayHoldLettersWindows1251Lacks) {
    ScratchDir home;
    // The folder name holds Greek letters that Windows-1251 cannot encode, so these paths cannot
    // pass through that encoding.
    const std::string greek = home.path("Ελληνικά");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(greek + "/data"));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(greek + "/config"));
    {
        const auto windows = AppWindows::create();
        ASSERT_NE(windows, nullptr);
        append(windows->frmGlav(), "my_cmd");
    }
    // The program keeps its files in a tarnwell subfolder of each XDG home.
    EXPECT_EQ(fileBytes(greek + "/data/tarnwell/base.tnw"), w1251(kGlavBase) + "\r\n[my_cmd]\r\nmine\r\n");
    EXPECT_EQ(fileBytes(greek + "/config/tarnwell/cfg.tnw"), shippedSettings());
    EXPECT_TRUE(services.errors.empty());
}

}  // namespace

// A config named on the command line, as a file manager's "Open with" passes it.
#include <QDir>
#include <filesystem>
#include <sys/stat.h>

#include "CommandLine.h"
#include "GlavFixture.h"
#include "QtText.h"
#include "ShownTitle.h"
#include "Startup.h"
#include "frmCfgView.h"
#include "settings/SettingsWriter.h"
#include "widget/ColorMemo.h"

namespace {

// Each test gets a program folder holding the main base and a one-line config my.cfg. The services
// record errors, questions and confirm answers instead of showing boxes.
class CommandLine : public testing::Test {
protected:
    void SetUp() override {
        dir.write("base.tnw", w1251(kGlavBase));
        dir.write("my.cfg", "seta cg_fov 110\r\n");
    }
    ProgramDirFixture dir;
    RecordingServices services;
};

TEST_F(CommandLine, AConfigGivenOpensInTheEditorBesideTheMainWindow) {
    const auto windows = startProgram({"tarnwell", QString::fromStdString(dir.path("my.cfg"))});
    ASSERT_NE(windows, nullptr);
    EXPECT_TRUE(windows->frmGlav().isVisible());
    EXPECT_TRUE(windows->frmCfgView().isVisible());
    // The file's CRLF line ending reads back as a single newline in the editor.
    EXPECT_EQ(windows->frmCfgView().memoView().toPlainText(), "seta cg_fov 110\n");
    // The editor's title is the ready prefix followed by the absolute path of the opened file.
    EXPECT_EQ(fromQString(shownTitle(windows->frmCfgView())), w1251("Готово... ") + dir.path("my.cfg"));
}

TEST_F(CommandLine, ARelativePathIsTakenFromTheCurrentFolder) {
    const QString before = QDir::currentPath();
    // The current folder is restored before the ASSERT, so a failing check cannot leave later
    // tests in the fixture folder.
    QDir::setCurrent(QString::fromStdString(dir.path("")));
    const auto windows = startProgram({"tarnwell", "my.cfg"});
    QDir::setCurrent(before);
    ASSERT_NE(windows, nullptr);
    EXPECT_EQ(fromQString(shownTitle(windows->frmCfgView())), w1251("Готово... ") + dir.path("my.cfg"));
}

TEST_F(CommandLine, AFileThatCannotBeReadGetsTheErrorBoxAndAnEmptyEditor) {
    const auto windows = startProgram({"tarnwell", QString::fromStdString(dir.path("none.cfg"))});
    ASSERT_NE(windows, nullptr);
    EXPECT_EQ(services.errors, std::vector<std::string>{"Cannot open file " + dir.path("none.cfg")});
    EXPECT_TRUE(windows->frmCfgView().isVisible());
    EXPECT_TRUE(windows->frmCfgView().memoView().toPlainText().isEmpty());
}

TEST_F(CommandLine, APipeOrADeviceIsNoConfigAndNothingWaitsForIt) {
    // A FIFO with no writer would block a plain open-for-read forever, so this test would hang if
    // the program tried to read it.
    ASSERT_EQ(::mkfifo(dir.path("pipe.cfg").c_str(), 0600), 0);  // nobody writes it
    // A named pipe and a character device are both refused with the same message naming the path,
    // and the editor stays empty.
    for (const std::string path : {dir.path("pipe.cfg"), std::string("/dev/zero")}) {
        services.errors.clear();
        const auto windows = startProgram({"tarnwell", QString::fromStdString(path)});
        ASSERT_NE(windows, nullptr);
        EXPECT_EQ(services.errors, std::vector<std::string>{w1251("Это не файл: ") + path});
        EXPECT_TRUE(windows->frmCfgView().memoView().toPlainText().isEmpty());
    }
}

// Sizes are in bytes, and the question reports them in megabytes as size >> 20, so 17 << 20 shows
// as 17 and 200 << 20 as 200. Answering no gives no error. Answering yes on the 200 MB file still
// reports the memo's capacity. The editor ends empty in both cases.
TEST_F(CommandLine, AConfigFarLargerThanConfigsAreOpensOnlyWhenThePlayerSaysSo) {
    const struct {
        std::uintmax_t size;
        bool answer;
        std::vector<std::string> errors;
    } cases[] = {
        {17 << 20, false, {}},
        {200 << 20, true, {"Text exceeds memo capacity"}},  // read only up to what the memo holds
    };
    for (const auto& c : cases) {
        services.errors.clear();
        services.questions.clear();
        services.confirmAnswers = {c.answer};
        // resize_file grows the file to the requested size without writing its contents.
        std::filesystem::resize_file(dir.path("my.cfg"), c.size);  // a sparse file: no time to write it
        const auto windows = startProgram({"tarnwell", QString::fromStdString(dir.path("my.cfg"))});
        ASSERT_NE(windows, nullptr);
        ASSERT_EQ(services.questions.size(), 1u);
        EXPECT_EQ(services.questions[0], w1251("Файл ") + dir.path("my.cfg") + w1251(" занимает ") +
                                             std::to_string(c.size >> 20) +
                                             w1251(" МБ, а конфиг обычно меньше мегабайта. Открыть его?"));
        EXPECT_EQ(services.errors, c.errors);
        EXPECT_TRUE(windows->frmCfgView().memoView().toPlainText().isEmpty());
    }
}

// The saved settings auto-load a path that does not exist. A config named on the command line
// takes its place, so no error appears.
TEST_F(CommandLine, AConfigGivenIsOpenedInsteadOfTheAutoLoadedOne) {
    EditorSettings settings;
    settings.autoLoad = true;
    settings.autoLoadPath = dir.path("gone.cfg");
    dir.write("cfg.tnw", formatSettings(settings));
    {
        const auto windows = startProgram({"tarnwell", QString::fromStdString(dir.path("my.cfg"))});
        ASSERT_NE(windows, nullptr);
        // The streamed message runs only when the expectation fails, that is when errors is
        // non-empty, so front() is never called on an empty vector.
        EXPECT_TRUE(services.errors.empty()) << services.errors.front();
        EXPECT_EQ(windows->frmCfgView().memoView().toPlainText(), "seta cg_fov 110\n");
    }
    // Without a config named, the same settings still auto-load.
    const auto windows = startProgram({"tarnwell"});
    ASSERT_NE(windows, nullptr);
    EXPECT_EQ(services.errors, std::vector<std::string>{"Cannot open file " + dir.path("gone.cfg")});
}

// wantsHelpOrVersion works on raw argc and argv. Help, -h, --version or -v after argv[0] means
// text only, even after a file name. An argument that merely starts with --help, or an option
// standing in argv[0], does not count.
TEST(CommandLineText, HelpAndVersionAreToldApartBeforeAnyWindowSystem) {
    const struct {
        std::vector<const char*> argv;
        bool textOnly;
    } cases[] = {
        {{"tarnwell", "--help"}, true},         {{"tarnwell", "-h"}, true}, {{"tarnwell", "--version"}, true},
        {{"tarnwell", "a.cfg", "-v"}, true},    {{"tarnwell"}, false},      {{"tarnwell", "a.cfg"}, false},
        {{"tarnwell", "--helpful.cfg"}, false}, {{"--help"}, false},  // the program's own name is no option
    };
    for (const auto& c : cases)
        EXPECT_EQ(wantsHelpOrVersion(int(c.argv.size()), c.argv.data()), c.textOnly) << c.argv.back();
}

// With no argument the config editor stays hidden.
TEST_F(CommandLine, WithoutArgumentsOnlyTheMainWindowShows) {
    const auto windows = startProgram({"tarnwell"});
    ASSERT_NE(windows, nullptr);
    EXPECT_TRUE(windows->frmGlav().isVisible());
    EXPECT_FALSE(windows->frmCfgView().isVisible());
}

}  // namespace

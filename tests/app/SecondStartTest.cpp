// The program started again while it runs: the real executable, a process of
// its own, hands its config to the running copy and ends.
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>

#include "Application.h"
#include "DataFiles.h"
#include "EditQueries.h"
#include "GlavFixture.h"
#include "QtPath.h"
#include "SingleInstance.h"
#include "Startup.h"
#include "frmCfgView.h"
#include "widget/ColorMemo.h"

namespace {

const QString kProgram = TARNWELL_PROGRAM;
constexpr int kStartMs = 20000;

// The running copy is this test, with the program's own folder, so both
// copies keep the same user files and meet under the same name.
class SecondStart : public testing::Test {
protected:
    void SetUp() override {
        setProgramDir(pathFromQString(QFileInfo(kProgram).absolutePath()));
        name = SingleInstance::nameFor(dataFiles().settings);
        files.write("a.cfg", "seta cg_fov 90\r\n");
        files.write("b.cfg", "bind x y\r\n");
    }
    void TearDown() override { setProgramDir(""); }

    QString path(const char* name) const { return QString::fromStdString(files.path(name)); }
    // Starts the executable; true when it ended by itself, with code 0.
    bool runsAndEnds(QProcess& later, const QStringList& arguments) {
        later.start(kProgram, arguments);
        if (!QTest::qWaitFor([&] { return later.state() == QProcess::NotRunning; }, kStartMs)) {
            later.kill();
            later.waitForFinished();
            return false;
        }
        return later.exitStatus() == QProcess::NormalExit && later.exitCode() == 0;
    }
    bool answers() {
        QLocalSocket probe;
        probe.connectToServer(name);
        return probe.waitForConnected(100);
    }

    ScratchDir files;
    RecordingServices services;
    QString name;
};

TEST_F(SecondStart, TwoStartsWithConfigsShareOneWindow) {
    const auto windows = startProgram({"tarnwell", path("a.cfg")});
    ASSERT_NE(windows, nullptr);
    TfrmCfgView& editor = windows->frmCfgView();
    edit::setSelection(editor.memoView(), 0, 0);
    QTest::keyClicks(&editor.memoView(), "// mine");
    QTest::keyClick(&editor.memoView(), Qt::Key_Return);
    services.saveAnswers = {SaveChoice::Save};

    QProcess later;
    EXPECT_TRUE(runsAndEnds(later, {path("b.cfg")})) << later.readAllStandardError().toStdString();
    EXPECT_EQ(services.questions, std::vector<std::string>{w1251("Сохранить изменения в a.cfg?")});
    EXPECT_EQ(files.read("a.cfg"), "// mine\r\nseta cg_fov 90\r\n");
    EXPECT_EQ(edit::text(editor.memoView()), "bind x y\r\n");
    EXPECT_TRUE(editor.isVisible());
}

TEST_F(SecondStart, ASocketLeftByAKilledCopyDoesNotBlock) {
    QProcess killed;
    killed.start(kProgram, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers(); }, kStartMs));
    killed.kill();
    killed.waitForFinished();
    ASSERT_FALSE(answers());

    const auto windows = startProgram({"tarnwell"});
    ASSERT_NE(windows, nullptr) << "this start runs the program";
    QProcess later;
    EXPECT_TRUE(runsAndEnds(later, {path("b.cfg")}));
    EXPECT_EQ(edit::text(windows->frmCfgView().memoView()), "bind x y\r\n");
    EXPECT_TRUE(services.questions.empty());
}

}  // namespace

// A user's sessions with the installed program, one step per run, in the order
// run-installed.sh starts them. This program is placed beside the installed
// executable and starts the program's own code the way main() does, so it
// finds the same folders; then it drives the real windows as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>
#include <memory>

#include "RecordingServices.h"
#include "ScratchDir.h"
#include "Startup.h"
#include "frmCfgView.h"
#include "frmGlav.h"
#include "frmSet.h"
#include "widget/ColorMemo.h"

namespace {

// A command the first session expects to find already listed from the shipped base.
const std::string kShippedCommand = "cg_fov";
const std::string kUserCommand = "tw_session_check";
// The exact bytes the base gains when the first session adds kUserCommand with its tip. Later
// sessions expect them exactly once, after the shipped base.
const std::string kUserEntry = "\r\n[tw_session_check]\r\nAdded by the installed program's check.\r\n";
const std::string kUpgradeCommand = "tw_upgrade_check";  // run-installed.sh adds it to the shipped base

// Where a desktop user's files go, worked out apart from the program.
std::string home() { return qEnvironmentVariable("HOME").toStdString(); }
// These paths come from HOME rather than from the program, so if the program picks a wrong folder,
// it shows up as a missing or unequal file.
std::string userBase() { return home() + "/.local/share/tarnwell/base.tnw"; }
std::string userSettings() { return home() + "/.config/tarnwell/cfg.tnw"; }
// The shipped base lies in share/tarnwell, one level above the folder that holds this executable.
std::string shippedBase() { return QApplication::applicationDirPath().toStdString() + "/../share/tarnwell/base.tnw"; }

class InstalledSession : public testing::Test {
protected:
    // The first entry stands as the program name, as argv[0] would. ASSERT_NE returns only from
    // this helper, not from the calling test.
    void start(QStringList arguments = {}) {
        windows = startProgram(QStringList{"tarnwell"} + arguments);
        ASSERT_NE(windows, nullptr) << "the program ended at start";
    }
    TfrmGlav& glav() { return windows->frmGlav(); }
    template <class T>
    T* child(QWidget& window, const char* name) {
        T* w = window.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // boxCmd is read straight after setText, with no event processing in between.
    QStringList listedFor(const std::string& typed) {
        child<QLineEdit>(glav(), "txtInput")->setText(QString::fromStdString(typed));
        QStringList names;
        auto* list = child<QListWidget>(glav(), "boxCmd");
        for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
        return names;
    }
    QCheckBox* autoDate() { return child<QCheckBox>(windows->frmSet(), "cbAutoDate"); }
    void TearDown() override {
        windows.reset();  // the end of the program writes the settings
        // The streamed message, and so front(), is evaluated only when the list is not empty.
        EXPECT_TRUE(services.errors.empty()) << services.errors.front();
    }

    RecordingServices services;
    std::unique_ptr<AppWindows> windows;
};

TEST_F(InstalledSession, FirstStart) {
    // Only a run with no user base yet counts as a first start, so the runs must come in
    // run-installed.sh's order.
    ASSERT_TRUE(fileBytes(userBase()).empty()) << "not a first start";
    ScratchDir configs;
    configs.write("my.cfg", "seta cg_fov 110 // wide\r\n");
    start({QString::fromStdString(configs.path("my.cfg"))});
    EXPECT_EQ(fileBytes(userBase()), fileBytes(shippedBase())) << "the shipped base is copied";
    EXPECT_TRUE(windows->frmCfgView().isVisible());
    // The file was written with CR LF, which reads back from the view as a single LF.
    EXPECT_EQ(windows->frmCfgView().memoView().toPlainText(), "seta cg_fov 110 // wide\n");
    EXPECT_TRUE(listedFor(kShippedCommand).contains(QString::fromStdString(kShippedCommand)));

    QTest::mouseClick(child<QWidget>(glav(), "btNew"), Qt::LeftButton);
    child<QLineEdit>(glav(), "txtInput")->setText(QString::fromStdString(kUserCommand));
    child<QTextEdit>(glav(), "memoTips")->setPlainText("Added by the installed program's check.");
    QTest::mouseClick(child<QWidget>(glav(), "btOK"), Qt::LeftButton);
    EXPECT_EQ(child<QLabel>(glav(), "lblTip")->text(), QString::fromUtf8("Команда tw_session_check добавлена!"));
    EXPECT_FALSE(autoDate()->isChecked()) << "the shipped settings";
    autoDate()->setChecked(true);
    // Ending the program here writes the settings before the files are read below.
    windows.reset();

    EXPECT_EQ(fileBytes(userBase()), fileBytes(shippedBase()) + kUserEntry);
    // The checked box is expected to be saved as autoDate_on in the user's settings file.
    EXPECT_NE(fileBytes(userSettings()).find("autoDate_on"), std::string::npos);
}

TEST_F(InstalledSession, SecondStart) {
    start();
    EXPECT_EQ(fileBytes(userBase()), fileBytes(shippedBase()) + kUserEntry) << "the user's base is kept";
    // Only the user's own command matches its full name.
    EXPECT_EQ(listedFor(kUserCommand), QStringList{QString::fromStdString(kUserCommand)});
    EXPECT_TRUE(autoDate()->isChecked()) << "the user's settings are kept";
}

TEST_F(InstalledSession, AfterUpgrade) {
    start();
    const std::string shipped = fileBytes(shippedBase());
    ASSERT_NE(shipped.find(kUpgradeCommand), std::string::npos) << "the shipped base was not upgraded";
    // After the shipped base is replaced, the user's entry must follow the new base exactly once.
    EXPECT_EQ(fileBytes(userBase()), shipped + kUserEntry) << "the user's entry, once, after the new shipped base";
    EXPECT_EQ(listedFor(kUserCommand), QStringList{QString::fromStdString(kUserCommand)});
    EXPECT_EQ(listedFor(kUpgradeCommand), QStringList{QString::fromStdString(kUpgradeCommand)});
    EXPECT_TRUE(autoDate()->isChecked());
}

}  // namespace

// QApplication is created before any test so the windows can be built. It gets argc and argv first
// and takes out the options Qt knows before gtest reads the rest.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

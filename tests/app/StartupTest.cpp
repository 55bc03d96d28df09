/*
 * Checks start-up from a scratch program folder. With no base, creation returns null after one
 * beep and one message, leaves no main window and writes nothing. With a base, the main window
 * loads six commands and is the only window shown, and the settings file gets its content only
 * once the windows are destroyed.
 */
#include <QDir>

#include "Cp1251.h"
#include "GlavFixture.h"
#include "Startup.h"
#include "frmAbout.h"
#include "frmCfgView.h"
#include "frmSet.h"

namespace {

// Scans every top-level widget, so a main window left behind by a failed start would be found.
bool anyMainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TfrmGlav*>(w)) return true;
    return false;
}

// A scratch program folder, beeps and boxes recorded.
class Startup : public testing::Test {
protected:
    ProgramDirFixture dir;
    RecordingServices services;
};

TEST_F(Startup, MissingBaseSaysSoAndCreatesNothing) {
    EXPECT_EQ(AppWindows::create(), nullptr);
    EXPECT_EQ(services.beeps, 1);
    EXPECT_EQ(services.messages, std::vector<std::string>{w1251("Ошибка! Не могу найти файл базы base.tnw")});
    EXPECT_FALSE(anyMainWindow());
    EXPECT_TRUE(QDir(QString::fromStdString(dir.path(""))).isEmpty());
}

TEST_F(Startup, LoadsTheBaseIntoTheMainWindow) {
    dir.write("base.tnw", w1251(kGlavBase));
    const auto windows = AppWindows::create();
    ASSERT_NE(windows, nullptr);
    EXPECT_EQ(windows->frmGlav().base().baseCount(), 6);
    EXPECT_TRUE(windows->frmGlav().isEnabled());
    EXPECT_EQ(services.beeps + services.messages.size() + services.errors.size(), 0u);
}

TEST_F(Startup, OnlyTheMainWindowShowsAndTheSettingsAreWrittenAtTheEnd) {
    dir.write("base.tnw", w1251(kGlavBase));
    {
        const auto windows = AppWindows::create();
        ASSERT_NE(windows, nullptr);
        EXPECT_FALSE(windows->frmAbout().isVisible());
        EXPECT_FALSE(windows->frmCfgView().isVisible());
        EXPECT_FALSE(windows->frmSet().isVisible());
        // While the windows live, the settings file reads as empty.
        EXPECT_EQ(dir.read("cfg.tnw"), "");
    }
    EXPECT_NE(dir.read("cfg.tnw").find("cfgAutoLoad_off"), std::string::npos);
}

}  // namespace

#include "Startup.h"

#include <QApplication>
#include <QLineEdit>

#include "Application.h"
#include "CommandLine.h"
#include "DataFiles.h"
#include "Fonts.h"
#include "Guard.h"
#include "QtText.h"
#include "StandardTexts.h"
#include "UserData.h"
#include "frmAbout.h"
#include "frmCfgView.h"
#include "frmGlav.h"
#include "frmSet.h"
#include "widget/HotSpotCursor.h"

AppWindows::AppWindows() = default;

AppWindows::~AppWindows() = default;

std::unique_ptr<AppWindows> AppWindows::create(AutoLoadAtStart autoLoad) {
    // Installed: the user's copy of the base must stand before the main window loads it.
    guarded([] { prepareUserData(dataFiles()); });
    std::unique_ptr<AppWindows> windows(new AppWindows);
    windows->frmGlav_ = std::make_unique<TfrmGlav>();
    if (!windows->frmGlav_->FormCreate()) return nullptr;
    windows->frmAbout_ = std::make_unique<TfrmAbout>();
    windows->frmCfgView_ = std::make_unique<TfrmCfgView>(windows->frmGlav_->base());
    windows->wire();
    // Reads the settings, rebuilds the editor's rules from the base loaded
    // above and may open a config in the still hidden editor.
    windows->frmSet_ = std::make_unique<TfrmSet>(*windows->frmCfgView_, autoLoad);
    return windows;
}

void AppWindows::wire() {
    TfrmGlav* glav = frmGlav_.get();
    TfrmAbout* about = frmAbout_.get();
    TfrmCfgView* editor = frmCfgView_.get();
    about->setMainWindow(glav);
    glav->OnShowAbout = [about] { about->show(); };
    glav->OnShowConfigEditor = [this] { showConfigEditor(); };
    glav->OnBaseAppended = [editor] { editor->BuildColorRules(); };
    editor->OnAddCommand = [glav](const std::string& selection) {
        glav->SetAddMode();
        if (!selection.empty()) glav->txtInput()->setText(toQString(selection));
        glav->show();
        glav->raise();
        glav->activateWindow();
    };
}

void AppWindows::showConfigEditor() {
    frmCfgView_->setWindowState(frmCfgView_->windowState() & ~Qt::WindowMinimized);
    frmCfgView_->show();
}

void AppWindows::openConfig(const std::filesystem::path& path) {
    guarded([&] { frmCfgView_->OpenConfig(path); });
    showConfigEditor();
    frmCfgView_->raise();
    frmCfgView_->activateWindow();
}

std::unique_ptr<AppWindows> startProgram(const QStringList& arguments) {
    const CommandLine commandLine = parseCommandLine(arguments);
    installHotSpotCursor();
    application::setTitle("Tarnwell");
    fonts::installSubstitutes();
    std::unique_ptr<AppWindows> windows =
        AppWindows::create(commandLine.configFile ? AutoLoadAtStart::Skip : AutoLoadAtStart::Open);
    if (!windows) return nullptr;
    windows->frmGlav().show();
    if (commandLine.configFile) windows->openConfig(*commandLine.configFile);
    return windows;
}

int runProgram(QApplication& app) {
    installRussianStandardTexts(app);
    const std::unique_ptr<AppWindows> windows = startProgram(app.arguments());
    if (!windows) return 0;
    return app.exec();
}

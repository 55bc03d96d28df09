#include "Startup.h"

#include <QApplication>
#include <QLineEdit>

#include "Application.h"
#include "Fonts.h"
#include "QtText.h"
#include "frmAbout.h"
#include "frmCfgView.h"
#include "frmGlav.h"
#include "frmSet.h"
#include "widget/HotSpotCursor.h"

AppWindows::AppWindows() = default;

AppWindows::~AppWindows() = default;

std::unique_ptr<AppWindows> AppWindows::create() {
    std::unique_ptr<AppWindows> windows(new AppWindows);
    windows->frmGlav_ = std::make_unique<TfrmGlav>();
    if (!windows->frmGlav_->FormCreate()) return nullptr;
    windows->frmAbout_ = std::make_unique<TfrmAbout>();
    windows->frmCfgView_ = std::make_unique<TfrmCfgView>(windows->frmGlav_->base());
    windows->wire();
    // Reads the settings, rebuilds the editor's rules from the base loaded
    // above and may open a config in the still hidden editor.
    windows->frmSet_ = std::make_unique<TfrmSet>(*windows->frmCfgView_);
    return windows;
}

void AppWindows::wire() {
    TfrmGlav* glav = frmGlav_.get();
    TfrmAbout* about = frmAbout_.get();
    TfrmCfgView* editor = frmCfgView_.get();
    about->setMainWindow(glav);
    glav->OnShowAbout = [about] { about->show(); };
    glav->OnShowConfigEditor = [editor] {
        editor->setWindowState(editor->windowState() & ~Qt::WindowMinimized);
        editor->show();
    };
    glav->OnBaseAppended = [editor] { editor->BuildColorRules(); };
    editor->OnAddCommand = [glav](const std::string& selection) {
        glav->SetAddMode();
        if (!selection.empty()) glav->txtInput()->setText(toQString(selection));
        glav->show();
        glav->raise();
        glav->activateWindow();
    };
}

int runProgram(QApplication& app) {
    installHotSpotCursor();
    application::setTitle("Tarnwell");
    fonts::installSubstitutes();
    const std::unique_ptr<AppWindows> windows = AppWindows::create();
    if (!windows) return 0;
    windows->frmGlav().show();
    return app.exec();
}

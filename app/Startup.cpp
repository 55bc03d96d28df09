#include "Startup.h"

#include <QApplication>

#include "Application.h"
#include "Fonts.h"
#include "frmGlav.h"

AppWindows::AppWindows() = default;
AppWindows::~AppWindows() = default;

std::unique_ptr<AppWindows> AppWindows::create() {
    std::unique_ptr<AppWindows> windows(new AppWindows);
    windows->frmGlav_ = std::make_unique<TfrmGlav>();
    if (!windows->frmGlav_->FormCreate()) return nullptr;
    // Create frmAbout here, then frmCfgView, then frmSet (the settings window
    // rebuilds the editor's rules from frmGlav's base), and wire frmGlav's
    // OnShowAbout, OnShowConfigEditor and OnBaseAppended to them.
    return windows;
}

int runProgram(QApplication& app) {
    application::setTitle("Tarnwell");
    fonts::installSubstitutes();
    const std::unique_ptr<AppWindows> windows = AppWindows::create();
    if (!windows) return 0;
    windows->frmGlav().show();
    return app.exec();
}

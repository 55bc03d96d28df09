/*
 * Builds the program's windows in a fixed order, connects them through callbacks and passes them
 * requests from later starts and the end of the session. startProgram parses the command line and
 * may hand it to a copy already running. Otherwise it calls create, which prepares the user's
 * files before the main window loads the base. The editor is built on the main window's base, the
 * windows are wired, and then the settings window, which needs the editor, is made.
 */
#include "Startup.h"

#include <QApplication>
#include <QLineEdit>
#include <QSessionManager>
#include <QTimer>

#include "Application.h"
#include "CommandLine.h"
#include "DataFiles.h"
#include "Fonts.h"
#include "Guard.h"
#include "QtPath.h"
#include "QtText.h"
#include "SingleInstance.h"
#include "StandardTexts.h"
#include "UserData.h"
#include "frmAbout.h"
#include "frmCfgView.h"
#include "frmGlav.h"
#include "frmSet.h"
#include "widget/HotSpotCursor.h"

namespace {
// Polling interval while a modal dialog holds back a request.
constexpr int kRequestRetryMs = 250;
}  // namespace

AppWindows::AppWindows() = default;

AppWindows::~AppWindows() {
    // frmSet_ is null when create gave up after the main window failed, so nothing is written
    // then.
    if (frmSet_) guarded([this] { frmSet_->SaveSettings(); });
}

std::unique_ptr<AppWindows> AppWindows::create(AutoLoadAtStart autoLoad) {
    // Installed: the user's copy of the base must stand before the main window loads it.
    guarded([] { prepareUserData(dataFiles()); });
    std::unique_ptr<AppWindows> windows(new AppWindows);
    windows->frmGlav_ = std::make_unique<TfrmGlav>();
    // Returning here destroys the object with only frmGlav_ set.
    if (!windows->frmGlav_->FormCreate()) return nullptr;
    windows->frmAbout_ = std::make_unique<TfrmAbout>();
    // The editor keeps a reference to the main window's base; frmGlav_ is destroyed last, so the
    // base outlives the editor.
    windows->frmCfgView_ = std::make_unique<TfrmCfgView>(windows->frmGlav_->base());
    windows->wire();
    windows->frmSet_ = std::make_unique<TfrmSet>(*windows->frmCfgView_);
    // Runs only after frmSet_ exists, because it uses both the settings window and the editor.
    windows->LoadSettings(autoLoad);
    return windows;
}

// Read once: the settings window shows them, the editor applies them, and the
// auto-load config opens in the still hidden editor.
void AppWindows::LoadSettings(AutoLoadAtStart autoLoad) {
    guarded([&] {
        const auto config = frmSet_->LoadSettings();
        if (config && autoLoad == AutoLoadAtStart::Open) frmCfgView_->OpenConfig(*config);
    });
}

void AppWindows::wire() {
    TfrmGlav* glav = frmGlav_.get();
    TfrmAbout* about = frmAbout_.get();
    TfrmCfgView* editor = frmCfgView_.get();
    about->setMainWindow(glav);
    glav->OnShowAbout = [about] { about->show(); };
    glav->OnShowConfigEditor = [this] { showConfigEditor(); };
    glav->OnBaseAppended = [editor] { editor->BuildColorRules(); };
    glav->OnCloseQuery = [this] { return mayEnd(); };
    // The main window is the connection's context, so the session handler goes away with it.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, glav, [this](QSessionManager& session) {
        if (!sessionEnding(session.allowsInteraction())) session.cancel();
    });
    editor->OnAddCommand = [glav](const std::string& selection) {
        glav->SetAddMode();
        // An empty selection leaves the input as SetAddMode left it.
        if (!selection.empty()) glav->txtInput()->setText(toQString(selection));
        glav->show();
        glav->raise();
        glav->activateWindow();
    };
}

void AppWindows::showConfigEditor() {
    // Clears only the minimized bit, so a maximized editor stays maximized.
    frmCfgView_->setWindowState(frmCfgView_->windowState() & ~Qt::WindowMinimized);
    frmCfgView_->show();
}

void AppWindows::openConfig(const std::filesystem::path& path) {
    showConfigEditor();
    frmCfgView_->raise();
    frmCfgView_->activateWindow();
    // When the player keeps the unsaved text, the editor is brought up but the file is not opened.
    if (frmCfgView_->mayDropText()) guarded([&] { frmCfgView_->OpenConfig(path); });
}

bool AppWindows::mayEnd() { return frmCfgView_->mayDropText(); }

bool AppWindows::sessionEnding(bool mayAsk) {
    // Without leave to ask, the session may end and nothing is dropped.
    if (!mayAsk) return true;
    if (!frmCfgView_->mayDropText()) return false;
    // Let go: the windows closing at the session's end ask no more.
    if (frmCfgView_->hasUnsavedChanges()) frmCfgView_->dropChanges();
    return true;
}

void AppWindows::listenForLaterStarts(const QString& name) {
    laterStarts_ = std::make_unique<SingleInstance>();
    laterStarts_->OnRequest = [this](const QString& request) { takeRequest(request); };
    laterStarts_->listen(name);
}

void AppWindows::takeRequest(const QString& request) {
    // A question or a file dialog is waiting for the player: the request waits for it.
    if (QApplication::activeModalWidget()) {
        // Retries every 250 ms until no modal widget is open. The main window is the context, so
        // pending retries die with it.
        QTimer::singleShot(kRequestRetryMs, frmGlav_.get(), [this, request] { takeRequest(request); });
        return;
    }
    if (!request.isEmpty()) return openConfig(pathFromQString(request));
    frmGlav_->setWindowState(frmGlav_->windowState() & ~Qt::WindowMinimized);
    frmGlav_->show();
    frmGlav_->raise();
    frmGlav_->activateWindow();
}

std::unique_ptr<AppWindows> startProgram(const QStringList& arguments) {
    const CommandLine commandLine = parseCommandLine(arguments);
    // The name comes from the settings path, so starts that share a settings file count as one
    // instance.
    const QString instance = SingleInstance::nameFor(dataFiles().settings);
    const QString request = commandLine.configFile ? pathToQString(*commandLine.configFile) : QString();
    // The running copy took the request, so this start creates no windows.
    if (SingleInstance::handOver(instance, request)) return nullptr;
    installHotSpotCursor();
    application::setTitle("Tarnwell");
    fonts::installSubstitutes();
    std::unique_ptr<AppWindows> windows =
        AppWindows::create(commandLine.configFile ? AutoLoadAtStart::Skip : AutoLoadAtStart::Open);
    if (!windows) return nullptr;
    // Listening starts only once all windows exist, so a request never finds one missing.
    windows->listenForLaterStarts(instance);
    windows->frmGlav().show();
    // Opened after the main window is shown, so the editor is raised over it.
    if (commandLine.configFile) windows->openConfig(*commandLine.configFile);
    return windows;
}

int runProgram(QApplication& app) {
    installRussianStandardTexts(app);
    const std::unique_ptr<AppWindows> windows = startProgram(app.arguments());
    // No windows means another copy took over or the base is missing; the program ends with 0
    // without a message loop.
    if (!windows) return 0;
    return app.exec();
}

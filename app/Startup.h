#pragma once
// Start and end of the program: its windows in their order of creation.
#include <QStringList>
#include <filesystem>
#include <memory>
#include <string>

#include "AutoLoadAtStart.h"

class QApplication;
class TfrmAbout;
class TfrmCfgView;
class TfrmGlav;
class TfrmSet;

class AppWindows {
public:
    // None when the base file is missing: the user has been told and the
    // program ends without creating (or writing) anything else.
    static std::unique_ptr<AppWindows> create(AutoLoadAtStart autoLoad = AutoLoadAtStart::Open);
    ~AppWindows();

    TfrmGlav& frmGlav() { return *frmGlav_; }
    TfrmAbout& frmAbout() { return *frmAbout_; }
    TfrmCfgView& frmCfgView() { return *frmCfgView_; }
    TfrmSet& frmSet() { return *frmSet_; }

    // Opens a config in the editor and brings the editor up, as its button in
    // the main window does; a file that cannot be read gets the error box.
    void openConfig(const std::filesystem::path& path);

private:
    AppWindows();
    void wire();
    void showConfigEditor();

    // Declared in creation order, so they are destroyed in reverse: the
    // settings window writes its file while the editor still exists.
    std::unique_ptr<TfrmGlav> frmGlav_;
    std::unique_ptr<TfrmAbout> frmAbout_;
    std::unique_ptr<TfrmCfgView> frmCfgView_;
    std::unique_ptr<TfrmSet> frmSet_;
};

// Everything before the message loop: the program's names, the command line
// (help, version and a wrong option end the program there), the user's files,
// the windows with the main one shown, and a config named on the command line
// opened in place of the settings' auto-load config. None when the base file
// is missing.
std::unique_ptr<AppWindows> startProgram(const QStringList& arguments);

int runProgram(QApplication& app);

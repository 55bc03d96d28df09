#pragma once
// Start and end of the program: its windows in their order of creation.
#include <QString>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <string>

class QApplication;
class SingleInstance;
class TfrmAbout;
class TfrmCfgView;
class TfrmGlav;
class TfrmSet;

// Whether the settings' auto-load config opens at start-up: not when the user
// named a config to open instead, which would only replace it.
enum class AutoLoadAtStart { Open, Skip };

class AppWindows {
public:
    // None when the base file is missing: the user has been told and the
    // program ends without creating (or writing) anything else.
    static std::unique_ptr<AppWindows> create(AutoLoadAtStart autoLoad = AutoLoadAtStart::Open);
    // Writes the settings file once more, from the editor's font, while the
    // editor still exists; the windows then go in reverse order.
    ~AppWindows();

    TfrmGlav& frmGlav() { return *frmGlav_; }
    TfrmAbout& frmAbout() { return *frmAbout_; }
    TfrmCfgView& frmCfgView() { return *frmCfgView_; }
    TfrmSet& frmSet() { return *frmSet_; }

    // Brings the editor up, as its button in the main window does, and opens
    // a config there once unsaved changes are settled; a file that cannot be
    // read gets the error box.
    void openConfig(const std::filesystem::path& path);
    // The desktop session ends: as mayEnd, but the editor keeps no changes
    // the player let go. Without leave to ask, nothing is saved or asked.
    bool sessionEnding(bool mayAsk);
    // From now on a later start hands its command line over to this copy.
    void listenForLaterStarts(const QString& name);

private:
    AppWindows();
    void wire();
    // "Выход" or the main window closed: true when nothing unsaved is left
    // or the player settled it.
    bool mayEnd();
    // What a later start handed over: a config to open, or nothing, when the
    // program just comes forward.
    void takeRequest(const QString& request);
    void LoadSettings(AutoLoadAtStart autoLoad);
    void showConfigEditor();

    // Declared in creation order, so they are destroyed in reverse: the
    // settings window writes its file while the editor still exists.
    std::unique_ptr<TfrmGlav> frmGlav_;
    std::unique_ptr<TfrmAbout> frmAbout_;
    std::unique_ptr<TfrmCfgView> frmCfgView_;
    std::unique_ptr<TfrmSet> frmSet_;
    std::unique_ptr<SingleInstance> laterStarts_;  // goes first: no request reaches half-gone windows
};

// Everything before the message loop: the program's names, the command line
// (help, version and a wrong option end the program there), the copy already
// running taking it over, the user's files, the windows with the main one
// shown, and a config named on the command line opened in place of the
// settings' auto-load config. None when a running copy took the command line
// or the base file is missing.
std::unique_ptr<AppWindows> startProgram(const QStringList& arguments);

int runProgram(QApplication& app);

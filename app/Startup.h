#pragma once
// Start and end of the program: its windows in their order of creation.
#include <memory>

class QApplication;
class TfrmAbout;
class TfrmCfgView;
class TfrmGlav;
class TfrmSet;

class AppWindows {
public:
    // None when the base file is missing: the user has been told and the
    // program ends without creating (or writing) anything else.
    static std::unique_ptr<AppWindows> create();
    ~AppWindows();

    TfrmGlav& frmGlav() { return *frmGlav_; }
    TfrmAbout& frmAbout() { return *frmAbout_; }
    TfrmCfgView& frmCfgView() { return *frmCfgView_; }
    TfrmSet& frmSet() { return *frmSet_; }

private:
    AppWindows();
    void wire();

    // Declared in creation order, so they are destroyed in reverse: the
    // settings window writes its file while the editor still exists.
    std::unique_ptr<TfrmGlav> frmGlav_;
    std::unique_ptr<TfrmAbout> frmAbout_;
    std::unique_ptr<TfrmCfgView> frmCfgView_;
    std::unique_ptr<TfrmSet> frmSet_;
};

int runProgram(QApplication& app);

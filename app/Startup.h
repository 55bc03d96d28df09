#pragma once
// Start and end of the program: its windows in their order of creation.
#include <memory>

class QApplication;
class TfrmGlav;

class AppWindows {
public:
    // None when the base file is missing: the user has been told and the
    // program ends without creating (or writing) anything else.
    static std::unique_ptr<AppWindows> create();
    ~AppWindows();

    TfrmGlav& frmGlav() { return *frmGlav_; }

private:
    AppWindows();

    // Declared in creation order, so they are destroyed in reverse.
    std::unique_ptr<TfrmGlav> frmGlav_;
    // frmAbout (TfrmAbout), frmCfgView (TfrmCfgView) and frmSet (TfrmSet)
    // are declared here, in this order.
};

int runProgram(QApplication& app);

// Event handlers of the main window; each runs guarded (see bindHandlers).
#include <QKeyEvent>

#include "Application.h"
#include "InputFilter.h"
#include "Services.h"
#include "frmGlav.h"
#include "ui_frmGlav.h"

void TfrmGlav::txtInputChange() { FindCommands(); }
void TfrmGlav::rbStartClick() { FindCommands(); }
void TfrmGlav::rbIncludeClick() { FindCommands(); }

// Returns true to swallow the key. Keys with no character pass. In search mode every character
// passes and Enter also confirms. Otherwise only allowed characters and Backspace pass; anything
// else beeps and is dropped.
bool TfrmGlav::txtInputKeyPress(const QKeyEvent& key) {
    const std::optional<char> c = typedChar(key);
    if (!c) return false;
    if (searchMode) {
        if (*c == kEnter) ConfirmInput();
        return false;
    }
    if (isAllowedInputChar(*c) || *c == kBackspace) return false;
    services().beep();
    return true;
}

void TfrmGlav::txtInputDblClick() {
    ui->txtInput->clear();
    ui->lblTip->clear();
}

// Leaving the input in add mode on a name already in the base beeps; CommandExists has already set
// the caption.
void TfrmGlav::txtInputExit() {
    if (CommandExists()) services().beep();
}

void TfrmGlav::boxCmdClick() { ShowSelectedTip(); }

void TfrmGlav::boxCmdKeyPress(const QKeyEvent& key) {
    if (typedChar(key) == kEnter) ShowSelectedTip();
}

void TfrmGlav::btOKClick() { ConfirmInput(); }
void TfrmGlav::btCancelClick() { SetLookupMode(); }
void TfrmGlav::btNewClick() { SetAddMode(); }
void TfrmGlav::btTipsFindClick() { enterSearchMode(); }

void TfrmGlav::btCfgViewerClick() {
    if (OnShowConfigEditor) OnShowConfigEditor();
}

void TfrmGlav::btAboutClick() {
    // The About box enables the window again when it closes.
    if (!OnShowAbout) return;
    // The focused widget is kept in focusBeforeAbout_ before the window is disabled.
    focusBeforeAbout_ = focusWidget();
    setEnabled(false);
    OnShowAbout();
}

void TfrmGlav::btMinClick() { application::minimize(); }
void TfrmGlav::btExitClick() {
    // OnCloseQuery may veto the exit; with no handler set, the program ends at once.
    if (OnCloseQuery && !OnCloseQuery()) return;
    application::terminate();
}

// The three modes of the main window and the OK action.
#include "Cp1251.h"
#include "GlavTexts.h"
#include "QtText.h"
#include "Services.h"
#include "WidgetText.h"
#include "frmGlav.h"
#include "ui_frmGlav.h"

namespace {
// Tops of the title in lookup mode and in the add and search modes.
constexpr int kTitleTop = 76;
constexpr int kTitleTopLowered = 92;

// Only the vertical position changes; the caption is converted from UTF-8.
void moveTitle(QLabel* title, int top, const char* caption) {
    title->move(title->x(), top);
    setCaption(title, cp1251::fromUtf8(caption));
}
}  // namespace

// Resets both flags and every input, and makes the memo read-only again.
void TfrmGlav::SetLookupMode() {
    addMode = false;
    ui->btOK->hide();
    ui->btCancel->hide();
    ui->btNew->show();
    ui->btCfgViewer->show();
    ui->btTipsFind->show();
    ui->boxCmd->setEnabled(true);
    ui->rbStart->show();
    ui->rbInclude->show();
    clearList(ui->boxCmd);
    ui->txtInput->clear();
    ui->memoTips->clear();
    ui->lblTip->clear();
    setMemoReadOnly(true);
    moveTitle(ui->lblZagl, kTitleTop, glav::kLookupTitle);
    searchMode = false;
}

// searchMode is not touched; btNew, the way into this mode, is hidden in search mode. The list is
// disabled, and the memo opens for writing with a prompt.
void TfrmGlav::SetAddMode() {
    addMode = true;
    ui->btNew->hide();
    ui->btOK->show();
    ui->btCancel->show();
    ui->btTipsFind->hide();
    ui->btCfgViewer->hide();
    ui->rbStart->hide();
    ui->rbInclude->hide();
    ui->boxCmd->setEnabled(false);
    clearList(ui->boxCmd);
    ui->txtInput->setText(toQString(cp1251::fromUtf8(glav::kNewCommand)));
    ui->txtInput->selectAll();
    // Typing must replace the selected prompt even when the list, now
    // disabled, held the focus.
    ui->txtInput->setFocus();
    ui->memoTips->clear();
    setMemoText(ui->memoTips, cp1251::fromUtf8(glav::kNewDescription));
    setMemoReadOnly(false);
    moveTitle(ui->lblZagl, kTitleTopLowered, glav::kAddTitle);
}

// addMode is not touched, and the memo's text and read-only state stay as they were. The list
// stays enabled so results can be clicked.
void TfrmGlav::enterSearchMode() {
    searchMode = true;
    ui->btTipsFind->hide();
    ui->btCfgViewer->hide();
    ui->rbStart->hide();
    ui->rbInclude->hide();
    ui->btOK->show();
    ui->btCancel->show();
    ui->btNew->hide();
    ui->boxCmd->setEnabled(true);
    clearList(ui->boxCmd);
    ui->txtInput->setText(toQString(cp1251::fromUtf8(glav::kKeyword)));
    moveTitle(ui->lblZagl, kTitleTopLowered, glav::kSearchTitle);
    ui->txtInput->selectAll();
    ui->txtInput->setFocus();  // as in add mode: typing replaces the prompt
}

// The empty and duplicate tests beep independently, so one input can beep twice, and appending
// needs both to pass. CommandExists is false outside add mode, so a search never meets the
// duplicate test.
void TfrmGlav::ConfirmInput() {
    clearList(ui->boxCmd);
    const bool empty = ui->txtInput->text().isEmpty();
    if (empty) services().beep();
    const bool duplicate = CommandExists();
    if (duplicate) services().beep();
    if (addMode && !empty && !duplicate) AppendCommand();
    if (searchMode && !ui->txtInput->text().isEmpty()) SearchTips();
}

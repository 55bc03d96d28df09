// The main window's work on the command base: load, append, look up, search.
#include "BaseAppender.h"
#include "BaseLoader.h"
#include "BaseLookup.h"
#include "Cp1251.h"
#include "DataFiles.h"
#include "EventPump.h"
#include "FileRead.h"
#include "GlavTexts.h"
#include "Guard.h"
#include "QtText.h"
#include "ScreenCursor.h"
#include "Services.h"
#include "WidgetText.h"
#include "frmGlav.h"
#include "ui_frmGlav.h"

namespace {

// Asked of dataFiles() on every call rather than kept, so each load and append uses the path it
// holds at that moment.
std::filesystem::path basePath() { return dataFiles().base; }

// Captions here join UTF-8 literals with cp1251 names from the base, so each literal is converted
// first.
std::string text(const char* utf8) { return cp1251::fromUtf8(utf8); }

}  // namespace

// Both modes start off. When the base file is absent, the window is disabled and false is returned
// with nothing loaded. Otherwise the load runs through guarded and true is returned.
bool TfrmGlav::FormCreate() {
    addMode = false;
    searchMode = false;
    if (!fileExists(basePath())) {
        setEnabled(false);
        services().beep();
        services().showMessage(text(glav::kBaseMissing));
        return false;
    }
    guarded([this] { LoadBase(); });
    return true;
}

// The table and list are emptied, then the file is read with EventPump called before each line.
// The count label shows baseCount() afterwards.
void TfrmGlav::LoadBase() {
    base_.clear();
    clearList(ui->boxCmd);
    loadBaseFile(base_, basePath(), EventPump());
    setCaption(ui->lblCount, text(glav::kCount) + std::to_string(base_.baseCount()));
}

// The name must pass isStorableName, since appendCommand expects that check done. A false from
// appendCommand means another writer stored the name first. Both outcomes reload the base and fire
// OnBaseAppended, so the table matches the file either way.
void TfrmGlav::AppendCommand() {
    const std::string name = input();
    if (!isStorableName(name)) {
        services().beep();
        setCaption(ui->lblTip, text(glav::kBadName));
        return;
    }
    if (!appendCommand(basePath(), name, memoLines(ui->memoTips))) {
        // Another copy of the program added it meanwhile: a duplicate now, and
        // the description typed stays for the player to keep.
        LoadBase();
        if (OnBaseAppended) OnBaseAppended();
        setCaption(ui->lblTip, text(glav::kCommand) + name + text(glav::kExists));
        services().beep();
        return;
    }
    setCaption(ui->lblTip, text(glav::kCommand) + name + text(glav::kAdded));
    LoadBase();
    if (OnBaseAppended) OnBaseAppended();
}

// Runs on every edit and radio click. In add mode the memo keeps its text, the description being
// typed. Matching runs only in lookup mode: typing ma in Start mode lists every name beginning
// with MA after upper-casing. The memo shows a tip only when a name equals the input.
void TfrmGlav::FindCommands() {
    if (!ui->lblTip->text().isEmpty()) ui->lblTip->clear();
    if (!ui->memoTips->document()->isEmpty() && !addMode) ui->memoTips->clear();
    const std::string typed = input();
    if (!typed.empty() && !addMode && !searchMode) {
        clearList(ui->boxCmd);
        if (typed == glav::kNick) setMemoText(ui->memoTips, text(glav::kNickReply));
        const auto mode = ui->rbInclude->isChecked() ? MatchMode::Include : MatchMode::Start;
        NameLookup found = findCommands(base_, typed, mode);
        const size_t count = found.names.size();
        fillSorted(ui->boxCmd, std::move(found.names));
        if (found.tip) setMemoText(ui->memoTips, *found.tip);
        setCaption(ui->lblTip, text(glav::kFound) + std::to_string(count));
    }
    if (typed.empty()) {
        clearList(ui->boxCmd);
        ui->memoTips->clear();
    }
}

// With no selection, the first row stands in; a name with no entry leaves the memo as it was.
void TfrmGlav::ShowSelectedTip() {
    const QList<QListWidgetItem*> selected = ui->boxCmd->selectedItems();
    const QListWidgetItem* item = selected.isEmpty() ? ui->boxCmd->item(0) : selected.front();
    if (!item) return;  // an empty list has nothing to show
    if (auto tip = tipOf(base_, fromQString(item->text()))) setMemoText(ui->memoTips, *tip);
}

void TfrmGlav::SearchTips() {
    ui->memoTips->clear();
    std::vector<std::string> names;
    {
        // The busy cursor lives only for the search, so it is gone before the list is filled.
        const screen::BusyCursor busy;
        names = searchTips(base_, input(), EventPump());
    }
    const size_t count = names.size();
    fillSorted(ui->boxCmd, std::move(names));
    setCaption(ui->lblTip, count == 0 ? text(glav::kNothingFound) : text(glav::kSearchFound) + std::to_string(count));
}

// Only add mode checks. On a duplicate, the input is focused and selected so the next keystroke
// replaces it, and the memo is cleared.
bool TfrmGlav::CommandExists() {
    if (!addMode) return false;
    if (!commandExists(base_, input(), EventPump())) return false;
    setCaption(ui->lblTip, text(glav::kCommand) + input() + text(glav::kExists));
    ui->txtInput->setFocus();
    ui->txtInput->selectAll();
    ui->memoTips->clear();
    return true;
}

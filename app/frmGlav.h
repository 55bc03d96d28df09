#pragma once
// The main window: look commands up while typing, read their descriptions,
// search the descriptions, add commands to the base.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "CommandBase.h"

class QKeyEvent;
class QLineEdit;
namespace Ui {
class frmGlav;
}

class TfrmGlav : public QWidget {
    Q_OBJECT

public:
    explicit TfrmGlav(QWidget* parent = nullptr);
    ~TfrmGlav() override;

    // Checks for the base file and loads it; false (after telling the user)
    // when the file is missing and the program must end.
    bool FormCreate();

    void SetLookupMode();
    void SetAddMode();
    void ConfirmInput();

    void LoadBase();
    void AppendCommand();
    void FindCommands();
    void ShowSelectedTip();
    void SearchTips();
    bool CommandExists();

    QLineEdit* txtInput() const;
    const CommandBase& base() const { return base_; }

    // Wired at start-up to the other windows.
    std::function<void()> OnBaseAppended;  // the editor rebuilds its rules
    std::function<void()> OnShowConfigEditor;
    std::function<void()> OnShowAbout;
    // Asked before "Выход" or closing the window ends the program; false keeps it running.
    std::function<bool()> OnCloseQuery;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void bindHandlers();
    void runHandler(const std::function<void()>& handler);
    std::function<void()> handler(void (TfrmGlav::*member)());
    void enterSearchMode();
    void createSkin();
    void setMemoReadOnly(bool readOnly);
    std::string input() const;

    void txtInputChange();
    bool txtInputKeyPress(const QKeyEvent& key);  // true: the key is discarded
    void txtInputDblClick();
    void txtInputExit();
    void boxCmdClick();
    void boxCmdKeyPress(const QKeyEvent& key);
    void btOKClick();
    void btCancelClick();
    void btNewClick();
    void btTipsFindClick();
    void btCfgViewerClick();
    void btAboutClick();
    void btMinClick();
    void btExitClick();
    void rbStartClick();
    void rbIncludeClick();

    std::unique_ptr<Ui::frmGlav> ui;
    CommandBase base_;
    bool addMode = false;
    bool searchMode = false;
    bool centred_ = false;
    QPointer<QWidget> focusBeforeAbout_;
};

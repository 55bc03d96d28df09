#pragma once
// The config editor: one config file in the colour memo, coloured by the rules
// built from the command base, with the description of a clicked command.
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

class CommandBase;
class TColorMemo;
class TfrmSet;
namespace Ui {
class frmCfgView;
}

class TfrmCfgView : public QWidget {
    Q_OBJECT

public:
    explicit TfrmCfgView(const CommandBase& base, QWidget* parent = nullptr);
    ~TfrmCfgView() override;

    // Set by start-up: puts the main window into add mode with the selection
    // (when not empty) in its input field and brings it forward.
    std::function<void(const std::string& selection)> OnAddCommand;

    // The settings window reads and sets its options through this link.
    void setSettingsWindow(TfrmSet* settings) { settings_ = settings; }

    // Loads a config file; throws FileError when it cannot be read.
    void OpenConfig(const std::string& path);
    // Replaces the memo's rules: values, the base's commands, comments.
    void BuildColorRules();

    TColorMemo& memoView() const;

private:
    void bindHandlers();
    void showHint();

    void FormCreate();
    void btNewClick();
    void btOpenClick();
    void btSaveClick();
    void btAddClick();
    void btSetClick();
    void btBackClick();
    void memoViewClick();

    std::unique_ptr<Ui::frmCfgView> ui;
    const CommandBase& base_;
    TfrmSet* settings_ = nullptr;
};

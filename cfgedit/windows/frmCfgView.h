#pragma once
// The config editor: one config file in the colour memo, coloured by the rules
// built from the command base, with the description of a clicked command.
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "SettingsTarget.h"

class CommandBase;
class ConfigTools;
class TColorMemo;
namespace Ui {
class frmCfgView;
}

class TfrmCfgView : public QWidget, public SettingsTarget {
    Q_OBJECT

public:
    explicit TfrmCfgView(const CommandBase& base, QWidget* parent = nullptr);
    ~TfrmCfgView() override;

    // Set by start-up: puts the main window into add mode with the selection
    // (when not empty) in its input field and brings it forward.
    std::function<void(const std::string& selection)> OnAddCommand;

    // Loads a config file; throws FileError when it cannot be read.
    void OpenConfig(const std::filesystem::path& path) override;
    // Replaces the memo's rules: values, the base's commands, comments.
    void BuildColorRules() override;

    void applySettings(const EditorSettings& values, const std::vector<SettingsLine>& lines) override;
    EditorFont currentFont() const override;
    void linkSettingsWindow(std::function<void(const std::string& fontName)> fontTaken,
                            std::function<void()> showSettings) override;

    TColorMemo& memoView() const;

private:
    void bindHandlers();
    void showHint();
    bool showsFontSize(int size) const;

    void FormCreate();
    void btNewClick();
    void btOpenClick();
    void btSaveClick();
    void btAddClick();
    void btSetClick();
    void btBackClick();
    void memoViewClick();

    std::unique_ptr<Ui::frmCfgView> ui;
    std::unique_ptr<ConfigTools> tools_;  // a member, so it goes before the memo it watches
    const CommandBase& base_;
    EditorSettings settings_;  // rule colours and options as last applied
    std::function<void(const std::string&)> fontTaken_;
    std::function<void()> showSettings_;
    std::filesystem::path configFile_;  // last opened or saved: where the file dialogs start
};

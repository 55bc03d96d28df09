#pragma once
// The config editor: one config file in the colour memo, coloured by the rules
// built from the command base, with the description of a clicked command.
// The file comes back as it went in (TextCodec.h), and unsaved changes are
// never dropped without a question.
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "SettingsTarget.h"
#include "TextCodec.h"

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

    // Loads a config file; throws FileError when it cannot be read. Callers
    // ask mayDropText() first.
    void OpenConfig(const std::filesystem::path& path);
    // Replaces the memo's rules: values, the base's commands, comments.
    void BuildColorRules();

    // The text differs from the one last opened or saved; the caption marks it.
    bool hasUnsavedChanges() const;
    // Asks about unsaved changes ("Сохранить изменения в ...?", with the
    // editor brought up): true when the text may go, because nothing was
    // unsaved, it was saved, or the player let the changes go.
    bool mayDropText();
    // The changes go: the memo holds the text last opened or saved again.
    void dropChanges();

    void applySettings(const EditorSettings& values, const std::vector<SettingsLine>& lines) override;
    EditorFont currentFont() const override;
    void linkSettingsWindow(std::function<void(const std::string& fontName)> fontTaken,
                            std::function<void()> showSettings) override;

    TColorMemo& memoView() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void bindHandlers();
    void addKey(const char* name, const QList<QKeySequence>& keys, std::function<void()> handler);
    void fitDescriptionPane();
    void showHint();
    void setCaption(const QString& text);
    void showText(DecodedText saved);
    void markSaved();
    void noteEdit();
    bool showsFontSize(int size) const;
    bool save();
    bool saveWithDialog();
    bool saveTo(const std::filesystem::path& path);
    bool mayReplace(const std::filesystem::path& path) const;
    void refuseCharacter(std::size_t index);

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
    DecodedText saved_;                              // the text as last opened or saved, and its file's format
    std::optional<std::filesystem::path> fileName_;  // where Ctrl+S saves; none for a new text
    std::filesystem::path configFile_;               // last opened or saved: where the file dialogs start
};

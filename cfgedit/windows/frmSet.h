#pragma once
// The settings window: the editor's font, five colours and three options,
// kept in cfg.tnw (DataFiles.h says where). Start-up has it read the file
// once; each change it tells the editor at once.
#include <QWidget>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Colors.h"
#include "SettingsTarget.h"
#include "settings/EditorSettings.h"

class QLabel;
struct SettingsRead;
namespace Ui {
class frmSet;
}

class TfrmSet : public QWidget {
    Q_OBJECT

public:
    explicit TfrmSet(SettingsTarget& editor, QWidget* parent = nullptr);
    ~TfrmSet() override;

    // Reads the settings file, when there is one, into this window and the
    // editor; throws for a line that is not a number, the lines before it
    // applied. Gives the config to load at start-up when auto-load is on.
    std::optional<std::filesystem::path> LoadSettings();
    // Writes the file from this window and the editor's current font.
    void SaveSettings();

    // The editor took a font from a config: the font label follows it.
    void showFontName(const std::string& name);

    static std::filesystem::path settingsPath();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void bindHandlers();
    EditorSettings current() const;
    void apply(const SettingsRead& read);
    void applyLine(SettingsLine line, const EditorSettings& values);
    void setAutoLoad(bool on);
    void refusePath();
    void pickColor(QLabel* swatch, SettingsLine line);
    void applyToEditor(SettingsLine line);

    void lblFontNameClick();
    void lblFonColorClick();
    void lblFindColorClick();
    void lblOtherColorClick();
    void lblZnachColorClick();
    void lblCommentsColorClick();
    void cbAutoLoadClick();
    void txtAutoLoadClick();

    std::unique_ptr<Ui::frmSet> ui;
    SettingsTarget& editor_;
    TColor clr_ = colors::clGreen;  // the colour dialog opens with its last choice
};

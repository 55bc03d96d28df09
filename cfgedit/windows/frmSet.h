#pragma once
// The settings window: the editor's font, five colours and three options,
// kept in cfg.tnw (DataFiles.h says where).
#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>

#include "AutoLoadAtStart.h"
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
    // Reads the settings file into the editor, builds its rules and, unless told
    // not to, opens the auto-load config.
    explicit TfrmSet(SettingsTarget& editor, AutoLoadAtStart autoLoad = AutoLoadAtStart::Open,
                     QWidget* parent = nullptr);
    // Writes the settings file once more, from the editor's current font.
    ~TfrmSet() override;

    void LoadSettings();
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
    bool pickColor(QLabel* swatch);
    void pickRuleColor(QLabel* swatch, SettingsLine line);
    void applyToEditor(SettingsLine line);

    void FormCreate();
    void FormDestroy();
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
    AutoLoadAtStart autoLoadAtStart_;
    TColor clr_ = colors::clGreen;  // the colour dialog opens with its last choice
};

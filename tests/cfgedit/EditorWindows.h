#pragma once
// The config editor and the settings window over a small command base in a
// scratch program folder, created the way start-up creates them.
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <memory>
#include <string>

#include "CommandBase.h"
#include "RecordingServices.h"
#include "ScriptedDialogs.h"
#include "TestFiles.h"
#include "frmCfgView.h"
#include "frmSet.h"
#include "widget/ColorMemo.h"

class EditorWindows {
public:
    static constexpr const char* kBase =
        "[bind]\r\nBinds a key to a command.\r\n"
        "[cg_fov]\r\nField of view.\r\nDefault 90.\r\n"
        "[seta]\r\nSets an archived cvar.\r\n";

    EditorWindows();
    ~EditorWindows();

    // Creates frmCfgView, then frmSet, which reads what the folder holds;
    // the auto-load config opens.
    void start();
    // The settings are written and frmSet is destroyed first, as at the end of the program.
    void stop();

    TfrmCfgView& editor() { return *editor_; }
    TfrmSet& settings() { return *settings_; }
    TColorMemo& memo() { return editor_->memoView(); }
    std::string memoText();

    template <class W>
    W* editorChild(const char* name) {
        return editor_->findChild<W*>(name);
    }
    template <class W>
    W* settingsChild(const char* name) {
        return settings_->findChild<W*>(name);
    }
    void click(QWidget* widget);
    std::string caption(QWidget* window);  // as shown, "*" marking unsaved changes
    // Colour of a swatch as it is painted.
    QColor painted(const char* swatch);

    ProgramDirFixture dir;
    RecordingServices services;
    ScriptedDialogs dialogs;
    CommandBase base;

private:
    std::unique_ptr<TfrmCfgView> editor_;
    std::unique_ptr<TfrmSet> settings_;
};

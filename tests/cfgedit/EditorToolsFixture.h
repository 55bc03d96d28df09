#pragma once
// The config editor over the check's small base, shown and active, with
// helpers to put text in its memo and read the findings window.
#include <gtest/gtest.h>

#include <QTreeWidget>
#include <string>
#include <vector>

#include "RecordingServices.h"
#include "TestFiles.h"
#include "frmCfgView.h"
#include "widget/ColorMemo.h"

class EditorTools : public ::testing::Test {
protected:
    EditorTools();

    TColorMemo& memo() { return editor.memoView(); }
    void setText(const std::string& utf8);  // caret at the start
    void setCaret(int index);
    std::string memoText();      // UTF-8
    std::string selectedText();  // UTF-8
    // Middle of the character at index, in the memo's viewport.
    QPoint cellCenter(int index);

    QWidget* findings();  // nullptr before the first check
    QTreeWidget& box(const char* name);
    // Each row's cells, UTF-8, in the order shown.
    std::vector<std::vector<std::string>> rows(const char* box);

    ProgramDirFixture dir;  // where the editor keeps its window's place
    RecordingServices services;
    TfrmCfgView editor;
};

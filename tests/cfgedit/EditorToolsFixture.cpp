/*
 * Fixture helpers that convert between the tests' UTF-8 strings and the memo's code page 1251
 * text, and read the findings window's lists row by row.
 */
#include "EditorToolsFixture.h"

#include <QTest>

#include "CheckBase.h"
#include "Cp1251.h"
#include "EditQueries.h"
#include "MemoCells.h"
#include "QtText.h"
#include "TestFiles.h"

// Tests send keys to the memo, so the editor is shown, made active and the memo focused first. A
// window that never becomes active fails the test here.
EditorTools::EditorTools() : editor(checkBase()) {
    editor.show();
    editor.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&editor));
    memo().setFocus();
}

void EditorTools::setText(const std::string& utf8) {
    edit::setText(memo(), w1251(utf8));
    setCaret(0);
}

void EditorTools::setCaret(int index) { edit::setSelection(memo(), index, 0); }

std::string EditorTools::memoText() { return cp1251::toUtf8(edit::text(memo())); }

std::string EditorTools::selectedText() {
    // Selection start and length index the single-byte code-page text, and only the cut piece is
    // converted to UTF-8.
    return cp1251::toUtf8(edit::text(memo()).substr(edit::selStart(memo()), edit::selLength(memo())));
}

QPoint EditorTools::cellCenter(int index) { return ::cellCenter(memo(), index); }

QWidget* EditorTools::findings() { return editor.findChild<QWidget*>("frmFindings"); }

QTreeWidget& EditorTools::box(const char* name) {
    auto* found = findings() ? findings()->findChild<QTreeWidget*>(name) : nullptr;
    // Throws instead of returning null, so a missing window or list stops the test and names the
    // list.
    if (!found) throw std::runtime_error(std::string("no ") + name);
    return *found;
}

std::vector<std::vector<std::string>> EditorTools::rows(const char* name) {
    QTreeWidget& list = box(name);
    std::vector<std::vector<std::string>> out;
    for (int r = 0; r < list.topLevelItemCount(); ++r) {
        out.emplace_back();
        // Only top-level items are read, one cell per column.
        for (int c = 0; c < list.columnCount(); ++c) out.back().push_back(list.topLevelItem(r)->text(c).toStdString());
    }
    return out;
}

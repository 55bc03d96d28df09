// The typical request: a real base, a config opened in the editor, a known
// command looked up, an unknown one added through the main window and coloured
// at once; then a second run over the same files.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include "BaseLookup.h"
#include "EditQueries.h"
#include "QtText.h"
#include "RecordingServices.h"
#include "ScriptedDialogs.h"
#include "Startup.h"
#include "TestFiles.h"
#include "frmCfgView.h"
#include "frmGlav.h"
#include "frmSet.h"
#include "widget/ColorMemo.h"

namespace {

// The program's windows, made, wired and ended by start-up itself.
struct Program {
    Program()
        : windows(AppWindows::create()),
          glav(windows->frmGlav()),
          editor(&windows->frmCfgView()),
          settings(&windows->frmSet()) {}
    // windows is declared first, so it is built before the references taken from it; this member
    // order must stay.
    std::unique_ptr<AppWindows> windows;
    TfrmGlav& glav;
    TfrmCfgView* editor;
    TfrmSet* settings;
};

bool lineHasColour(QPlainTextEdit& memo, int line, const QColor& colour) {
    const QImage shot = memo.viewport()->grab().toImage();
    const int height = edit::lineHeight(memo);
    for (int y = line * height; y < (line + 1) * height && y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == colour) return true;
    return false;
}

TEST(EndToEnd, LookUpAddColourAndRestart) {
    ProgramDirFixture dir;
    RecordingServices services;
    ScriptedDialogs dialogs;
    // The real base from the sources is copied, so commands such as bind are known to the editor.
    dir.write("base.tnw", fileBytes(TARNWELL_SOURCE_DIR "/resources/base.tnw"));
    dir.write("my.cfg", "bind mouse1 \"+attack\"\r\nmy_newcmd 1\r\n// the end\r\n");
    const QColor navy(0, 0, 0x80);
    {
        Program p;
        TColorMemo& memo = p.editor->memoView();
        QFont big = memo.font();
        big.setPointSize(20);
        memo.setFont(big);
        // A large font and auto-font are set in the first run; the second run expects both back
        // from the saved settings.
        p.settings->findChild<QCheckBox*>("cbAutoFont")->setChecked(true);
        p.editor->show();
        // The path is queued on the scripted dialogs before btOpen is clicked.
        dialogs.paths.push_back(dir.path("my.cfg"));
        QTest::mouseClick(p.editor->findChild<QWidget*>("btOpen"), Qt::LeftButton);
        ASSERT_EQ(edit::lineText(memo, 1), "my_newcmd 1");

        // One pixel right of the left edge of character 2, and half a line down, lands inside
        // bind.
        const QPoint onBind = edit::posFromChar(memo, 2) + QPoint(1, edit::lineHeight(memo) / 2);
        QTest::mouseClick(memo.viewport(), Qt::LeftButton, {}, onBind);
        EXPECT_EQ(p.editor->findChild<QLabel*>("lblCmd")->text(), "bind");
        EXPECT_FALSE(p.editor->findChild<QPlainTextEdit*>("memoTips2")->toPlainText().isEmpty());

        edit::setSelection(memo, edit::lineIndex(memo, 1), 9);
        QTest::mouseClick(p.editor->findChild<QWidget*>("btAdd"), Qt::LeftButton);
        EXPECT_TRUE(p.glav.isVisible());
        EXPECT_EQ(p.glav.txtInput()->text(), "my_newcmd");

        auto* description = p.glav.findChild<QTextEdit*>("memoTips");
        ASSERT_NE(description, nullptr);
        // Selecting all first makes the typed text replace any description already in the box.
        description->selectAll();
        QTest::keyClicks(description, "Mine, added from the editor.");
        QTest::mouseClick(p.glav.findChild<QWidget*>("btOK"), Qt::LeftButton);
        ASSERT_TRUE(commandExists(p.glav.base(), "my_newcmd"));
        EXPECT_TRUE(services.errors.empty());

        edit::setSelection(memo, 0, 0);  // the selection paints over every rule
        // The short wait lets the memo repaint before its viewport is grabbed.
        QTest::qWait(20);
        EXPECT_TRUE(lineHasColour(memo, 0, navy)) << "bind is a known command";
        EXPECT_TRUE(lineHasColour(memo, 1, navy)) << "the new command is coloured at once";
    }
    // The settings are written when p goes out of scope. This copy is compared with the file left
    // after the second run.
    const std::string settingsLeft = dir.read("cfg.tnw");
    ASSERT_FALSE(settingsLeft.empty());
    {
        Program again;
        EXPECT_TRUE(commandExists(again.glav.base(), "my_newcmd"));
        // The description comes back with a CRLF appended.
        EXPECT_EQ(tipOf(again.glav.base(), "my_newcmd"), "Mine, added from the editor.\r\n");
        EXPECT_TRUE(again.settings->findChild<QCheckBox*>("cbAutoFont")->isChecked());
        EXPECT_EQ(again.editor->memoView().font().pointSize(), 20);
        // Start-up over the saved state still yields exactly the three editor rules.
        EXPECT_EQ(again.editor->memoView().ColorRules().Count(), 3);
    }
    // A run that changes nothing writes byte-identical settings.
    EXPECT_EQ(dir.read("cfg.tnw"), settingsLeft);
    EXPECT_TRUE(services.errors.empty());
}

}  // namespace

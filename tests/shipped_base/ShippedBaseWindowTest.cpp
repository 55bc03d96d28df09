// The shipped base as the user meets it in the main window.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include "BaseLoader.h"
#include "FileRead.h"
#include "QtText.h"
#include "RecordingServices.h"
#include "TestFiles.h"
#include "WidgetText.h"
#include "frmGlav.h"

namespace {

// Each test builds its own program folder holding a copy of the shipped base, installs recording
// services, and opens a window over them.
class ShippedBaseWindow : public testing::Test {
protected:
    void SetUp() override {
        // The base is written into the program folder before FormCreate runs, so the window starts
        // with it loaded.
        dir.write("base.tnw", readRegularFile(SHIPPED_BASE, kBaseFileLimit));
        ASSERT_TRUE(win.FormCreate());
        win.show();
    }

    QStringList listed() const {
        QStringList names;
        const auto* list = win.findChild<QListWidget*>("boxCmd");
        for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
        return names;
    }

    // Members are built in declaration order: the program folder is set and the recording services
    // are installed before the window exists, and the window is destroyed first.
    ProgramDirFixture dir;
    RecordingServices services;
    TfrmGlav win;
};

TEST_F(ShippedBaseWindow, TypingCgListsTheCgameVariables) {
    QTest::keyClicks(win.txtInput(), "cg_");
    const QStringList names = listed();
    int cgNames = 0;
    // Entries are numbered from 1 to baseCount. The number of names starting with "cg_" in any
    // case is what the list must show, neither more nor less.
    for (int i = 1; i <= win.base().baseCount(); ++i)
        cgNames += QString::fromStdString(win.base().entry(i).cmd).startsWith("cg_", Qt::CaseInsensitive);
    EXPECT_GT(cgNames, 80);
    EXPECT_EQ(names.size(), cgNames);
    for (const char* name : {"cg_fov", "cg_drawFPS", "cg_zoomfov", "cg_draw2D"})
        EXPECT_TRUE(names.contains(name)) << name;
    for (const QString& name : names) EXPECT_TRUE(name.startsWith("cg_", Qt::CaseInsensitive)) << name.toStdString();
}

TEST_F(ShippedBaseWindow, SearchingDescriptionsForAModListsItsEntries) {
    // The click on btTipsFind comes first, so the text typed and sent with Return is searched for
    // in the descriptions. cg_drawGun is expected although its name has no df_ prefix.
    QTest::mouseClick(win.findChild<QWidget*>("btTipsFind"), Qt::LeftButton);
    QTest::keyClicks(win.txtInput(), "Defrag");
    QTest::keyClick(win.txtInput(), Qt::Key_Return);
    const QStringList names = listed();
    EXPECT_GE(names.size(), 120);
    for (const char* name : {"df_promode", "df_mp_InterferenceOff", "cg_drawGun"})
        EXPECT_TRUE(names.contains(name)) << name;
}

TEST_F(ShippedBaseWindow, EveryDescriptionFitsTheBoxWithoutScrollingSideways) {
    auto* memo = win.findChild<QTextEdit*>("memoTips");
    const QFontMetricsF metrics(memo->font());
    // The usable width is the viewport less the document margin on both sides. For example, a
    // 400-pixel viewport with a margin of 4 leaves 392.
    const double room = memo->viewport()->width() - 2 * memo->document()->documentMargin();
    // widest starts at the first entry, so that entry is shown below when no line has any width.
    int widest = 1;
    double widestWidth = 0;
    for (int i = 1; i <= win.base().baseCount(); ++i) {
        const QStringList lines = toQString(win.base().entry(i).tip).split("\r\n");
        for (const QString& line : lines) {
            const double width = metrics.horizontalAdvance(line);
            EXPECT_LE(width, room) << win.base().entry(i).cmd << ": " << line.toStdString();
            // Only a strictly wider line moves the record, so among equal widths the earliest
            // entry is kept.
            if (width > widestWidth) widestWidth = width, widest = i;
        }
    }
    // Showing the widest description and finding no horizontal scroll range checks the widget's
    // real layout as well as the measurement above.
    setMemoText(memo, win.base().entry(widest).tip);  // as the window shows a description
    EXPECT_EQ(memo->horizontalScrollBar()->maximum(), 0) << win.base().entry(widest).cmd;
}

}  // namespace

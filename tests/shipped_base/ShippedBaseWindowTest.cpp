// The shipped base as the user meets it in the main window.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "RecordingServices.h"
#include "TestFiles.h"
#include "TextFile.h"
#include "frmGlav.h"

namespace {

class ShippedBaseWindow : public testing::Test {
protected:
    void SetUp() override {
        dir.write("base.tnw", readFileBytes(SHIPPED_BASE));
        ASSERT_TRUE(win.FormCreate());
        win.show();
    }

    QStringList listed() const {
        QStringList names;
        const auto* list = win.findChild<QListWidget*>("boxCmd");
        for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
        return names;
    }

    ProgramDirFixture dir;
    RecordingServices services;
    TfrmGlav win;
};

TEST_F(ShippedBaseWindow, TypingCgListsTheCgameVariables) {
    QTest::keyClicks(win.txtInput(), "cg_");
    const QStringList names = listed();
    int cgNames = 0;
    for (int i = 1; i <= win.base().baseCount(); ++i)
        cgNames += QString::fromStdString(win.base().entry(i).cmd).startsWith("cg_", Qt::CaseInsensitive);
    EXPECT_GT(cgNames, 80);
    EXPECT_EQ(names.size(), cgNames);
    for (const char* name : {"cg_fov", "cg_drawFPS", "cg_zoomfov", "cg_draw2D"})
        EXPECT_TRUE(names.contains(name)) << name;
    for (const QString& name : names) EXPECT_TRUE(name.startsWith("cg_", Qt::CaseInsensitive)) << name.toStdString();
}

TEST_F(ShippedBaseWindow, SearchingDescriptionsForAModListsItsEntries) {
    QTest::mouseClick(win.findChild<QWidget*>("btTipsFind"), Qt::LeftButton);
    QTest::keyClicks(win.txtInput(), "Defrag");
    QTest::keyClick(win.txtInput(), Qt::Key_Return);
    const QStringList names = listed();
    EXPECT_GE(names.size(), 120);
    for (const char* name : {"df_promode", "df_mp_InterferenceOff", "cg_drawGun"})
        EXPECT_TRUE(names.contains(name)) << name;
}

}  // namespace

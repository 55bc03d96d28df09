#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDialog>
#include <QFontInfo>
#include <QTimer>

#include "Dialogs.h"

namespace {

// The settings file may name a font this system lacks; the dialog must not
// then sit on a family the editor does not show, or OK would change the font.
TEST(FontDialog, StartsOnTheFamilyTheEditorReallyShows) {
    for (const char* name : {"Courier New", "No Such Family At All"}) {
        QString preselected;
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget())) {
                preselected = dialog->currentFont().family();
                dialog->reject();
            }
        });
        EXPECT_FALSE(dialogs().chooseFont(nullptr, FontChoice{name, 12}));
        EXPECT_EQ(preselected.toStdString(), QFontInfo(QFont(name)).family().toStdString()) << name;
    }
}

}  // namespace

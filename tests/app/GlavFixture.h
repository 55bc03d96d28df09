/*
 * Shared setup for the main-window tests. Before each test, GlavTest writes kGlavBase through
 * w1251 into a scratch program folder, creates TfrmGlav and runs FormCreate, then shows and
 * activates it and focuses the name input. Helpers find controls by object name, click them with
 * the mouse and type text as key presses, so the window's key handling runs. The fields are
 * declared so the window is destroyed before the recording services and the folder.
 */
#pragma once
// A real main window over a small base in a scratch program folder, with
// beeps and boxes recorded instead of shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <memory>

#include "Fonts.h"
#include "RecordingServices.h"
#include "TestFiles.h"
#include "frmGlav.h"

// Six entries with cg_fov twice and names in mixed case, so lookups meet duplicates and case
// folding; every line ends in CRLF.
inline const char* const kGlavBase =
    "[cg_fov]\r\nУгол обзора.\r\n"
    "[CG_DRAWFPS]\r\nСчётчик кадров на экране.\r\n"
    "[zoomfov]\r\nУгол обзора при зуме.\r\n"
    "[+zoom]\r\nПриблизить.\r\n"
    "[cg_gun]\r\nПоказывать оружие.\r\n"
    "[cg_fov]\r\nВторое описание.\r\n";

inline QString u(const char* utf8) { return QString::fromUtf8(utf8); }

class GlavTest : public testing::Test {
protected:
    void SetUp() override {
        fonts::installSubstitutes();  // texts are measured in the faces start-up picks
        dir.write("base.tnw", w1251(kGlavBase));
        win = std::make_unique<TfrmGlav>();
        ASSERT_TRUE(win->FormCreate());
        win->show();
        QApplication::setActiveWindow(win.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
        input()->setFocus();
    }

    template <class T>
    T* child(const char* name) const {
        // A missing control fails the test but still returns null, so the test carries on.
        T* w = win->findChild<T*>(name);
        if (!w) ADD_FAILURE() << "no control " << name;
        return w;
    }
    QLineEdit* input() const { return child<QLineEdit>("txtInput"); }
    QListWidget* list() const { return child<QListWidget>("boxCmd"); }
    QTextEdit* memo() const { return child<QTextEdit>("memoTips"); }
    QString tip() const { return child<QLabel>("lblTip")->text(); }

    void click(const char* button) { QTest::mouseClick(child<QAbstractButton>(button), Qt::LeftButton); }

    // Types as a keyboard does: one key press carrying each character.
    void type(QWidget* target, const QString& text) {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
        }
    }
    void type(const QString& text) { type(input(), text); }

    QStringList items() const {
        QStringList out;
        for (int i = 0; i < list()->count(); ++i) out << list()->item(i)->text();
        return out;
    }

    ProgramDirFixture dir;
    RecordingServices services;
    std::unique_ptr<TfrmGlav> win;
};

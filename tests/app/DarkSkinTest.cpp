/*
 * Opens the program's windows and samples their pixels to check that scroll bars, the bar corner
 * and message boxes stay dark or readable. Scroll bars are grabbed as images and averaged to a
 * grey level by meanGrey. A message box is caught by a zero-delay timer that fires inside its
 * modal loop, measured with inkContrast, then accepted so the raising call returns. Each test uses
 * a fresh folder whose base has twenty entries, enough for the name list to need a scroll bar.
 */
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <functional>

#include "GlavFixture.h"
#include "Readability.h"
#include "Startup.h"
#include "frmAbout.h"
#include "frmCfgView.h"
#include "frmSet.h"
#include "widget/ColorMemo.h"

namespace {

// Every window of the program, over a base with more names than the list
// shows at once.
class DarkSkin : public testing::Test {
protected:
    void SetUp() override {
        fonts::installSubstitutes();
        std::string base;
        // The names run cg_0 to cg_19, so typing "cg" fills the list past its visible rows.
        for (int i = 0; i < 20; ++i) base += "[cg_" + std::to_string(i) + "]\r\nd\r\n";
        dir.write("base.tnw", base);
        windows = AppWindows::create();
        ASSERT_NE(windows, nullptr);
    }

    ProgramDirFixture dir;
    RecordingServices services;
    std::unique_ptr<AppWindows> windows;
};

// Averages qGray over every pixel, on a scale from 0 for black to 255 for white. An image with no
// pixels would divide by zero.
int meanGrey(const QImage& picture) {
    qint64 sum = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) sum += qGray(picture.pixel(x, y));
    return int(sum / (qint64(picture.width()) * picture.height()));
}

TEST_F(DarkSkin, ScrollBarsOfTheBoxesOnBlackWindowsAreDark) {
    const QString longLines = (QString(300, 'x') + '\n').repeated(40);
    TfrmGlav& glav = windows->frmGlav();
    TfrmCfgView& editor = windows->frmCfgView();
    glav.show();
    editor.show();
    glav.txtInput()->setText("cg");
    glav.findChild<QTextEdit*>("memoTips")->setPlainText(longLines);
    editor.memoView().setPlainText(longLines);
    editor.findChild<QPlainTextEdit*>("memoTips2")->setPlainText(longLines);
    QApplication::processEvents();  // the list lays its items out later

    const struct {
        QAbstractScrollArea* box;
        // Boxes marked false are checked for their vertical bar only.
        bool bothBars;
    } boxes[] = {{glav.findChild<QTextEdit*>("memoTips"), true},
                 {glav.findChild<QListWidget*>("boxCmd"), false},
                 {&editor.memoView(), true},
                 {editor.findChild<QPlainTextEdit*>("memoTips2"), false}};
    for (const auto& b : boxes) {
        const std::string name = b.box->objectName().toStdString();
        ASSERT_TRUE(b.box->verticalScrollBar()->isVisible()) << name;
        // A mean grey under 80 of 255 counts as dark.
        EXPECT_LT(meanGrey(b.box->verticalScrollBar()->grab().toImage()), 80) << name;
        if (!b.bothBars) continue;
        EXPECT_LT(meanGrey(b.box->horizontalScrollBar()->grab().toImage()), 80) << name;
        const QImage whole = b.box->grab().toImage();
        // A pixel three in from the bottom-right corner falls in the square where both bars meet.
        EXPECT_LT(qGray(whole.pixel(whole.width() - 3, whole.height() - 3)), 80) << name << ": the corner";
    }
}

// How a real box looks while it is open; it is then closed with its button.
struct BoxLook {
    QWidget* parent = nullptr;
    double text = 0, button = 0;
};

// The timer is queued before raise(), so it runs inside the box's own event loop. Capturing look
// by reference holds because raise() returns only after the box is accepted. With no active modal
// box, nothing is recorded and look keeps its defaults.
BoxLook lookOfTheBox(const std::function<void()>& raise) {
    BoxLook look;
    QTimer::singleShot(0, [&look] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        const QImage shot = box->grab().toImage();
        const auto part = [&](const QWidget* w) { return shot.copy(QRect(w->mapTo(box, QPoint()), w->size())); };
        look.parent = box->parentWidget();
        look.text = inkContrast(part(box->findChild<QLabel*>("qt_msgbox_label")));
        look.button = inkContrast(part(box->buttons().front()));
        box->accept();
    });
    raise();
    return look;
}

TEST_F(DarkSkin, MessageAndErrorBoxesReadWhicheverWindowRaisesThem) {
    PlatformServices boxes;  // the real ones, not the recording
    const std::function<void()> raisers[] = {[&] { boxes.showError("Cannot open file /nowhere/base.tnw"); },
                                             [&] { boxes.showMessage(w1251("Ошибка! Не могу найти файл базы")); }};
    for (QWidget* window : {static_cast<QWidget*>(&windows->frmGlav()), static_cast<QWidget*>(&windows->frmCfgView()),
                            static_cast<QWidget*>(&windows->frmSet()), static_cast<QWidget*>(&windows->frmAbout())}) {
        window->show();
        for (const auto& raise : raisers) {
            // The window is activated first because the box is expected to take the active window
            // as its parent.
            QApplication::setActiveWindow(window);
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            const BoxLook look = lookOfTheBox(raise);
            const std::string name = window->objectName().toStdString();
            EXPECT_EQ(look.parent, window) << name;
            EXPECT_GE(look.text, kReadable) << name;
            EXPECT_GE(look.button, kReadable) << name;
        }
        window->hide();
    }
}

}  // namespace

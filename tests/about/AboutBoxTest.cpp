/*
 * Tests the about box. The fixture shows a plain main window holding one button and passes it to
 * the box. open() disables the main window and then shows the box, as the main window's command
 * does. Tests check the box's texts, formats and size at creation, the signature's colours on
 * screen, and that the text fits the viewport. They check which presses and keys close the box and
 * enable the main window again, and that links reach QDesktopServices handlers while the box stays
 * open.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QUrl>

#include "frmAbout.h"

namespace {

// Takes the links the box hands to the desktop.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    UrlRecorder() {
        // The handler is called by slot name, so open must stay a slot taking a QUrl.
        QDesktopServices::setUrlHandler("http", this, "open");
        QDesktopServices::setUrlHandler("mailto", this, "open");
    }
    ~UrlRecorder() override {
        // The handlers are unset so they do not outlive the recorder into later tests.
        QDesktopServices::unsetUrlHandler("http");
        QDesktopServices::unsetUrlHandler("mailto");
    }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

class AboutBox : public ::testing::Test {
protected:
    // mainWindow is declared before about, so it is built first and destroyed last. The button is
    // its child and is deleted with it.
    AboutBox() {
        mainWindow.resize(200, 100);
        mainButton = new QPushButton(&mainWindow);
        about.setMainWindow(&mainWindow);
        mainWindow.show();
    }

    template <class T = QWidget>
    T* child(const char* name) {
        T* widget = about.findChild<T*>(name);
        // This uses EXPECT because ASSERT needs a function returning void; the failure message
        // names the child.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // What the main window's "About..." does.
    void open() {
        mainWindow.setEnabled(false);
        about.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    }

    QWidget mainWindow;
    QPushButton* mainButton;
    TfrmAbout about;
};

TEST_F(AboutBox, ShowsItsTextsAtCreation) {
    const QString text = child<QTextEdit>("memoAbout")->toPlainText();
    const QStringList lines = text.split('\n');
    // toPlainText joins blocks with '\n', so the final line break leaves an empty sixth entry.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], QString::fromUtf8("Программа содержит большинство команд"));
    EXPECT_EQ(lines[1], "Quake  3  Arena  v1.32,  OSP  Tourney v1.03a, ");
    EXPECT_EQ(lines[2], "Defrag, GTV.");
    EXPECT_EQ(lines[3], "");
    // The fifth line is 59 blanks followed by the signature.
    EXPECT_EQ(lines[4], QString(59, ' ') + "Pelda");
    EXPECT_EQ(lines[5], "");  // the text ends with a line break

    EXPECT_EQ(child<QLabel>("lblDate")->text(), "25/04/04");
    EXPECT_EQ(child<QLabel>("lblVersion")->text(), "v1.1");
    EXPECT_EQ(child<QLabel>("Label1")->text(), QString::fromUtf8("Отдельное спасибо :"));
    auto* thanks = child<QComboBox>("cbThanx");
    EXPECT_EQ(thanks->count(), 8);
    EXPECT_EQ(thanks->currentIndex(), -1);
    EXPECT_FALSE(thanks->isEditable());
    EXPECT_TRUE(about.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(about.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(about.size(), QSize(249, 177));
}

TEST_F(AboutBox, SignatureIsMaroonRedMaroonBoldAndTheRestWhiteRegular) {
    auto* memo = child<QTextEdit>("memoAbout");
    const QString text = memo->toPlainText();
    const int nickname = text.lastIndexOf("Pelda");
    const QColor maroon(128, 0, 0), red(255, 0, 0), white(255, 255, 255);
    // One colour for each of the signature's five characters, indexed by i - nickname.
    const QColor signature[] = {maroon, red, maroon, maroon, maroon};

    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') continue;
        QTextCursor cursor(memo->document());
        // charFormat gives the format of the character before the cursor, so the cursor goes one
        // past i.
        cursor.setPosition(i + 1);  // the format of the character before the cursor
        const QTextCharFormat format = cursor.charFormat();
        const bool inSignature = i >= nickname && i < nickname + 5;
        EXPECT_EQ(format.foreground().color(), inSignature ? signature[i - nickname] : white) << i;
        EXPECT_EQ(format.fontWeight(), inSignature ? QFont::Bold : QFont::Normal) << i;
    }
    EXPECT_EQ(memo->textCursor().position(), 0);
    EXPECT_FALSE(memo->textCursor().hasSelection());
}

TEST_F(AboutBox, SignatureShowsInItsColours) {
    open();
    const QImage shot = child<QTextEdit>("memoAbout")->viewport()->grab().toImage();
    int red = 0, maroon = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // Only near-pure reds are counted. Red above 220 counts as red, and red from 111 to
            // 144 counts as maroon, around 128. Each count needs only a few pixels, which leaves
            // room for antialiasing.
            if (c.green() < 30 && c.blue() < 30) {
                red += c.red() > 220;
                maroon += c.red() > 110 && c.red() < 145;
            }
        }
    EXPECT_GT(red, 3);
    EXPECT_GT(maroon, 10);
}

// Where the text left of position ends, in the box's viewport.
int xAt(QTextEdit* memo, int position) {
    QTextCursor cursor(memo->document());
    cursor.setPosition(position);
    return memo->cursorRect(cursor).x();
}

TEST_F(AboutBox, TextFitsTheBoxLettersApartAndTheSignatureAtTheRightEdge) {
    open();
    auto* memo = child<QTextEdit>("memoAbout");
    // The right edge text may reach is the viewport width less the document margin.
    const int right = memo->viewport()->width() - int(memo->document()->documentMargin());
    for (QTextBlock line = memo->document()->begin(); line.isValid(); line = line.next()) {
        qsizetype length = line.text().size();
        while (length > 0 && line.text()[length - 1] == ' ') --length;  // trailing blanks may run past
        EXPECT_LE(xAt(memo, line.position() + int(length)), right) << line.text().toStdString();
        for (auto it = line.begin(); !it.atEnd(); ++it)
            EXPECT_GE(it.fragment().charFormat().fontLetterSpacing(), 0) << line.text().toStdString();
    }
    const int signatureEnd = int(memo->toPlainText().lastIndexOf("Pelda")) + 5;
    // The signature must end within 2 pixels of the right edge, so it sits flush right.
    EXPECT_GE(xAt(memo, signatureEnd), right - 2);
}

TEST_F(AboutBox, MainWindowTakesNoClicksUntilABackgroundClickClosesTheBox) {
    QSignalSpy clicks(mainButton, &QPushButton::clicked);
    // A second round shows the box can be opened again, and the main window blocked again, after
    // it closes.
    for (int round = 0; round < 2; ++round) {
        open();
        EXPECT_TRUE(about.isVisible());
        EXPECT_FALSE(mainWindow.isEnabled());
        QTest::mouseClick(mainButton, Qt::LeftButton);
        EXPECT_EQ(clicks.count(), 0);

        // A press near the box's top-left corner, away from its children, counts as the
        // background.
        QTest::mouseClick(&about, Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_FALSE(about.isVisible());
        EXPECT_TRUE(mainWindow.isEnabled());
    }
    QTest::mouseClick(mainButton, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(AboutBox, AnyButtonPressedInTheTextClosesIt) {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        open();
        // Through the window, as the window system delivers it.
        const QPoint inText = child<QTextEdit>("memoAbout")->viewport()->mapTo(&about, QPoint(20, 10));
        // Pressing through the window handle sends the event the way the window system does, so it
        // reaches the viewport under the point.
        QTest::mousePress(about.windowHandle(), button, {}, inText);
        EXPECT_FALSE(about.isVisible()) << button;
        EXPECT_TRUE(mainWindow.isEnabled()) << button;
        // No menu pops up to swallow the next click on the main window.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << button;
    }
}

TEST_F(AboutBox, EscapeClosesIt) {
    open();
    // Key events reach the box only when it is the active window.
    about.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
    EXPECT_TRUE(mainWindow.isEnabled());
}

TEST_F(AboutBox, LabelsAndTheThanksListLeaveItOpen) {
    open();
    for (const char* name : {"lblDate", "lblVersion", "Label1"})
        QTest::mouseClick(child(name), Qt::LeftButton, {}, QPoint(5, 5));
    auto* thanks = child<QComboBox>("cbThanx");
    thanks->setFocus();
    QTest::keyClick(thanks, Qt::Key_Down);
    EXPECT_GE(thanks->currentIndex(), 0);
    EXPECT_TRUE(about.isVisible());
    EXPECT_FALSE(mainWindow.isEnabled());
}

TEST_F(AboutBox, LinksGoToTheDesktopAndTheBoxStaysOpen) {
    UrlRecorder recorder;
    open();
    // Point (90,8) is taken to lie on each link's text, so the click opens the link.
    QTest::mouseClick(child("lblTessaly"), Qt::LeftButton, {}, QPoint(90, 8));
    QTest::mouseClick(child("lblMailtoMe"), Qt::LeftButton, {}, QPoint(90, 8));
    ASSERT_EQ(recorder.opened.size(), 2);
    EXPECT_EQ(recorder.opened[0].scheme(), "http");
    EXPECT_EQ(recorder.opened[0].host(), "example.org");
    EXPECT_EQ(recorder.opened[1].scheme(), "mailto");
    EXPECT_EQ(recorder.opened[1].path(), "tw@example.org");
    EXPECT_TRUE(about.isVisible());
}

}  // namespace

#include "AboutBoxTest.moc"

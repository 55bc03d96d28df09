// Help on hover: resting the mouse on a known name shows its description, on
// a quoted text with colour codes the text as the game colours it.
#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <QToolTip>

#include "EditorToolsFixture.h"
#include "HoverHelp.h"

namespace {

class Hover : public EditorTools {
protected:
    // Moves the mouse over the character and waits for help, if any comes.
    bool restOn(int index) {
        // The tip must still be hidden before the wait. The wait allows three times the rest
        // delay, and false means no help appeared.
        QTest::mouseMove(memo().viewport(), cellCenter(index));
        EXPECT_FALSE(QToolTip::isVisible()) << "not before the mouse has rested";
        return QTest::qWaitFor([] { return QToolTip::isVisible(); }, HoverHelp::kRestMs * 3);
    }
    // Qt shows a tooltip in a top-level widget of class QTipLabel; the first visible one is taken.
    QWidget* tipLabel() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible()) return w;
        return nullptr;
    }
};

TEST_F(Hover, AKnownNameShowsItsDescription) {
    setText("bind x \"seta cg_fov 100\"");
    // Index 15 is the underscore of cg_fov inside the quoted text, so names inside quotes get help
    // too.
    ASSERT_TRUE(restOn(15));  // inside cg_fov, inside the quotes
    const std::string html = QToolTip::text().toStdString();
    EXPECT_NE(
        html.find("<b>cg_fov</b><br>Переменная · Quake 3 1.32 · cgame<br>Угол обзора по горизонтали в градусах.<br>"
                  "По умолчанию: 90<br>Диапазон: 1–160<br>Флаги: сохраняется в конфиге</td>"),
        std::string::npos)
        << html;
    QWidget* label = tipLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_GT(
        label->width(),
        QFontMetrics(QToolTip::font()).horizontalAdvance(QString::fromUtf8("Угол обзора по горизонтали в градусах.")))
        << "the base's lines are not broken again";
    // The press alone should hide the tip; the release only completes the click.
    QTest::mousePress(memo().viewport(), Qt::LeftButton, {}, cellCenter(0));
    EXPECT_FALSE(QToolTip::isVisible()) << "a click puts it away";
    QTest::mouseRelease(memo().viewport(), Qt::LeftButton, {}, cellCenter(0));
}

TEST_F(Hover, NothingOverBlanksOrUnknownWords) {
    setText("frobnicate  echo");
    // Index 3 is inside the unknown frobnicate. Index 10 is the first blank after it and is not
    // taken as part of the word.
    EXPECT_FALSE(restOn(3));
    EXPECT_FALSE(restOn(10)) << "a blank right after a word";
}

TEST_F(Hover, ColourCodesShowAsTheGameColoursThem) {
    setText("name \"^1Red^2Green^7White\"");
    // Index 8 is the R of Red inside the quotes. Each caret-digit code sets the colour of the text
    // after it.
    ASSERT_TRUE(restOn(8));
    const std::string html = QToolTip::text().toStdString();
    EXPECT_NE(html.find("<span style=\"color:#ff0000\">Red</span><span style=\"color:#00ff00\">Green</span>"
                        "<span style=\"color:#ffffff\">White</span>"),
              std::string::npos)
        << html;
    QWidget* label = tipLabel();
    ASSERT_NE(label, nullptr);
    const QImage picture = label->grab().toImage();
    // Loose thresholds let antialiased glyph pixels still count as red, green or black.
    int red = 0, green = 0, black = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            red += c.red() > 200 && c.green() < 60 && c.blue() < 60;
            green += c.green() > 200 && c.red() < 60 && c.blue() < 60;
            black += c.red() < 20 && c.green() < 20 && c.blue() < 20;
        }
    EXPECT_GT(red, 0);
    EXPECT_GT(green, 0);
    EXPECT_GT(black, picture.width() * picture.height() / 2) << "on black, as in the game";
}

}  // namespace

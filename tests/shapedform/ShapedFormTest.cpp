/*
 * Tests TdxfShapedForm, a control that holds a picture and, when made active, makes its top-level
 * form frameless and masks it to the picture's kept pixels, placed at the control's offset inside
 * the form. Going inactive restores the saved border style and a rectangular mask of the form's
 * current size. The fixture builds a 40x30 form holding a 5x3 picture. The drag tests show the
 * form, activate the shape and send mouse events straight to the control. A drag must move the
 * form by the mouse delta when the press is on a caption-coloured pixel, or on any pixel while
 * AlwaysMove is set.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <memory>

#include "FormBorder.h"
#include "InvalidCast.h"
#include "PictureRows.h"
#include "TdxfShapedForm.h"

namespace {

// Activation is seen through this flag.
bool frameless(const QWidget& form) { return form.windowFlags().testFlag(Qt::FramelessWindowHint); }

class ShapedFormTest : public ::testing::Test {
protected:
    // The shape is a child of the form, so destroying the form deletes it. The 40x30 form is
    // bigger than the picture, so a mask cut to the picture differs from the form's rectangle.
    ShapedFormTest() : form(std::make_unique<QWidget>()), shape(new TdxfShapedForm(form.get())) {
        form->resize(40, 30);
        // Magenta outside, a black caption strip at the top, white below it.
        shape->SetPicture(pictureOf({"mkkkm", "mwwwm", "mwwwm"}));
    }

    std::unique_ptr<QWidget> form;
    TdxfShapedForm* shape;
};

TEST_F(ShapedFormTest, StartsInactiveAndSizesItselfToThePicture) {
    EXPECT_FALSE(shape->Active());
    EXPECT_TRUE(shape->AlwaysMove());
    EXPECT_EQ(shape->CaptionColor(), colors::clBlack);
    // SetPicture resizes the control to the picture; nothing else happens to the form until
    // activation.
    EXPECT_EQ(shape->size(), QSize(5, 3));
    EXPECT_FALSE(frameless(*form));
}

TEST(ShapedFormOwner, MustBeAForm) {
    QWidget form;
    QWidget* child = new QWidget(&form);
    // A widget with a parent is refused just like null, so only a top-level window can own the
    // control.
    EXPECT_THROW(TdxfShapedForm{child}, InvalidCast);
    EXPECT_THROW(TdxfShapedForm{nullptr}, InvalidCast);
}

TEST_F(ShapedFormTest, ActiveCutsTheFormToThePictureAtTheControlsPlaceInTheForm) {
    // The panel sits at (7,4) and the shape at (2,1) within it, so the picture's origin in the
    // form is (9,5). Point (10,5) is the black pixel in row 0, column 1; (12,7) is white in row 2,
    // column 3; (9,5) and (13,6) are magenta in columns 0 and 4.
    QWidget* panel = new QWidget(form.get());
    panel->move(7, 4);
    shape->setParent(panel);
    shape->move(2, 1);

    shape->SetActive(true);

    EXPECT_TRUE(frameless(*form));
    const QRegion mask = form->mask();
    EXPECT_TRUE(mask.contains(QPoint(9 + 1, 5)));  // caption strip, origin (9, 5)
    EXPECT_TRUE(mask.contains(QPoint(9 + 3, 5 + 2)));
    EXPECT_FALSE(mask.contains(QPoint(9, 5)));  // magenta corner
    EXPECT_FALSE(mask.contains(QPoint(9 + 4, 5 + 1)));
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));  // outside the picture
}

TEST_F(ShapedFormTest, AllTransparentPictureLeavesTheFormRectangularButBorderless) {
    shape->SetPicture(pictureOf({"ttt", "ttt"}));
    shape->SetActive(true);
    EXPECT_TRUE(frameless(*form));
    // With no pixels kept, the mask stays empty, which Qt treats as unmasked, yet the form still
    // loses its frame.
    EXPECT_TRUE(form->mask().isEmpty());
}

TEST_F(ShapedFormTest, NoPictureChangesNothing) {
    // This second control has no picture, so activating it leaves both the window flags and the
    // mask alone.
    TdxfShapedForm bare(form.get());
    bare.SetActive(true);
    EXPECT_FALSE(frameless(*form));
    EXPECT_TRUE(form->mask().isEmpty());
}

TEST_F(ShapedFormTest, InactiveRestoresTheBorderAndARectangleOfTheCurrentSize) {
    setBorderStyle(form.get(), TFormBorderStyle::bsDialog);
    shape->SetActive(true);
    // The resize happens while active, so the restored rectangle must be 50x35, not 40x30.
    form->resize(50, 35);

    shape->SetActive(false);

    EXPECT_EQ(borderStyle(form.get()), TFormBorderStyle::bsDialog);
    EXPECT_FALSE(frameless(*form));
    EXPECT_EQ(form->mask(), QRegion(0, 0, 50, 35));
}

// Each activation saves the border style in effect; the second one saves bsNone, so deactivating
// restores bsNone and the form stays frameless.
TEST_F(ShapedFormTest, ActiveTwiceRemembersTheBorderlessStyle) {
    shape->SetActive(true);
    shape->SetActive(true);
    shape->SetActive(false);
    EXPECT_EQ(borderStyle(form.get()), TFormBorderStyle::bsNone);
    EXPECT_TRUE(frameless(*form));
}

TEST_F(ShapedFormTest, ShapeIsRebuiltOnlyWhenActiveIsAssigned) {
    shape->SetActive(true);
    shape->SetPicture(pictureOf({"wwwww", "wwwwk", "wwwww"}));
    // The new picture doesn't touch the mask, which still holds the old black pixel at (1,0).
    EXPECT_TRUE(form->mask().contains(QPoint(1, 0)));
    shape->SetActive(true);
    // After rebuilding, only the black pixel is kept, so the white pixels are cut too: the cut
    // colour follows the picture rather than being fixed to magenta.
    EXPECT_EQ(form->mask(), QRegion(4, 1, 1, 1));
}

// Dragging: offscreen there is no system move, so the form follows the mouse.
class ShapedFormDrag : public ShapedFormTest {
protected:
    void SetUp() override {
        form->move(100, 100);
        form->show();
        // The form must be shown and exposed before activation, so mapToGlobal and pos() give real
        // screen positions.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        shape->SetActive(true);
    }

    // Presses the button at a pixel, moves the mouse by (30, 20), releases it;
    // gives how far the form went.
    QPoint drag(QPoint pixel, Qt::MouseButton button = Qt::LeftButton) {
        // Gives (30,20) when the form followed the mouse and (0,0) when it didn't; measuring from
        // start lets drags be chained.
        const QPoint start = form->pos();
        send(QEvent::MouseButtonPress, pixel, button, button);
        send(QEvent::MouseMove, pixel + QPoint(30, 20), Qt::NoButton, button);
        send(QEvent::MouseButtonRelease, pixel + QPoint(30, 20), button, Qt::NoButton);
        return form->pos() - start;
    }

    void send(QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons) {
        // Global positions are taken before the form moves, as the mouse sees them.
        QMouseEvent event(type, local, shape->mapToGlobal(local), button, buttons, Qt::NoModifier);
        // The event goes straight to the control, with no hit testing by the form.
        QApplication::sendEvent(shape, &event);
    }

    // caption is a black pixel in row 0 and body a white one in row 1.
    const QPoint caption{2, 0}, body{2, 1}, moved{30, 20};
};

TEST_F(ShapedFormDrag, AlwaysMoveDragsByAnyPixel) {
    EXPECT_EQ(drag(body), moved);
    EXPECT_EQ(drag(caption), moved);
}

TEST_F(ShapedFormDrag, WithoutAlwaysMoveOnlyTheCaptionColourDrags) {
    shape->SetAlwaysMove(false);
    EXPECT_EQ(drag(body), QPoint());
    EXPECT_EQ(drag(caption), moved);

    shape->SetCaptionColor(colors::clWhite);
    // With white as the caption colour, the roles swap: the black row no longer drags and the
    // white body does.
    EXPECT_EQ(drag(caption), QPoint());
    EXPECT_EQ(drag(body), moved);
}

TEST_F(ShapedFormDrag, SystemColourCaptionNeverMatchesAPixel) {
    shape->SetAlwaysMove(false);
    shape->SetCaptionColor(colors::clWindowText);
    EXPECT_EQ(drag(caption), QPoint());
    EXPECT_EQ(drag(body), QPoint());
}

TEST_F(ShapedFormDrag, InactiveOrOtherButtonsDoNotDrag) {
    EXPECT_EQ(drag(body, Qt::RightButton), QPoint());
    shape->SetActive(false);
    EXPECT_EQ(drag(body), QPoint());
}

TEST_F(ShapedFormDrag, MovingWithoutAPressDoesNothing) {
    send(QEvent::MouseMove, body + moved, Qt::NoButton, Qt::NoButton);
    // A move with no press before it must not start a drag.
    EXPECT_EQ(form->pos(), QPoint(100, 100));
}

}  // namespace

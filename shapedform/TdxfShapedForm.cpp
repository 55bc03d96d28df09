/*
 * A child widget paints a picture. When made active, it takes the border off its top-level form
 * and masks the form to the picture's differing-colour runs, shifted by the widget's offset inside
 * the form. SetActive alone applies or removes the shape, and the border style saved at
 * construction or at the last apply is restored on remove. A left press on the caption colour, or
 * anywhere while AlwaysMove is set, starts a WindowDrag that move and release events carry on and
 * end.
 */
#include "TdxfShapedForm.h"

#include <QMouseEvent>
#include <QPainter>

#include "InvalidCast.h"
#include "ShapeRuns.h"

namespace {

QWidget* formOf(QWidget* owner) {
    // This runs before FForm and FOldBorderStyle are set, so a bad owner stops construction before
    // borderStyle is read.
    if (!owner || !owner->isWindow()) throw InvalidCast();
    return owner;
}

// Never the colour of a pixel: pixels carry no bits above blue.
constexpr TColor kNoPixel = 0xFFFFFFFF;

}  // namespace

TdxfShapedForm::TdxfShapedForm(QWidget* owner)
    : QWidget(owner), FForm(formOf(owner)), FOldBorderStyle(borderStyle(FForm)) {
    resize(105, 105);
}

void TdxfShapedForm::SetPicture(const QImage& Value) {
    // A null Value stays null and leaves the control's size as it was.
    picture_ = Value.convertToFormat(QImage::Format_RGB32);
    if (!picture_.isNull()) resize(picture_.size());
    update();
}

void TdxfShapedForm::SetActive(bool Value) {
    FActive = Value;
    if (FActive)
        ApplyShape();
    else
        RemoveShape();
}

void TdxfShapedForm::SetCaptionColor(TColor Value) { FCaptionColor = Value; }

void TdxfShapedForm::SetAlwaysMove(bool Value) { FAlwaysMove = Value; }

void TdxfShapedForm::ApplyShape() {
    // The style is saved even when the picture is null, so RemoveShape restores the style seen at
    // this call.
    FOldBorderStyle = borderStyle(FForm);
    if (picture_.isNull()) return;
    setBorderStyle(FForm, TFormBorderStyle::bsNone);
    const std::vector<QRect> runs = shapeRuns(picture_, formOrigin());
    // A picture of one colour gives no runs, and the form is then left unmasked.
    if (runs.empty())
        FForm->clearMask();
    else
        FForm->setMask(regionOfRuns(runs));
}

void TdxfShapedForm::RemoveShape() {
    // The mask covers the form's size at this moment.
    FForm->setMask(QRegion(0, 0, FForm->width(), FForm->height()));
    setBorderStyle(FForm, FOldBorderStyle);
}

QPoint TdxfShapedForm::formOrigin() const {
    QPoint origin = pos();
    // Positions are summed up to the top-level form but not including it. Example: a control at
    // (10,5) in a panel at (20,30) gives (30,35).
    for (const QWidget* w = parentWidget(); w && !w->isWindow(); w = w->parentWidget()) origin += w->pos();
    return origin;
}

TColor TdxfShapedForm::pixelColor(QPoint point) const {
    // A point off the picture, or any point of a null picture, gives kNoPixel, so a caption-colour
    // press there never matches a real pixel colour.
    if (!picture_.valid(point)) return kNoPixel;
    const QRgb pixel = picture_.pixel(point);
    return colors::rgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

void TdxfShapedForm::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter(this).drawImage(0, 0, picture_);
}

void TdxfShapedForm::mousePressEvent(QMouseEvent* event) {
    // The press is accepted even when no drag starts, so it does not go on to the parent.
    event->accept();
    if (!FActive || event->button() != Qt::LeftButton) return;
    if (pixelColor(event->position().toPoint()) == FCaptionColor || FAlwaysMove)
        drag_.begin(FForm, event->globalPosition().toPoint());
}

// Nothing moves unless begin fell back to following the pointer itself.
void TdxfShapedForm::mouseMoveEvent(QMouseEvent* event) { drag_.follow(event->globalPosition().toPoint()); }

void TdxfShapedForm::mouseReleaseEvent(QMouseEvent*) { drag_.end(); }

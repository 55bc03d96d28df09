#include "TdxfShapedForm.h"

#include <QMouseEvent>
#include <QPainter>

#include "InvalidCast.h"
#include "ShapeRuns.h"

namespace {

QWidget* formOf(QWidget* owner) {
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

void TdxfShapedForm::setPicture(const QImage& picture) {
    FPicture = picture.convertToFormat(QImage::Format_RGB32);
    if (!FPicture.isNull()) resize(FPicture.size());
    update();
}

void TdxfShapedForm::setActive(bool value) {
    FActive = value;
    if (FActive)
        ApplyShape();
    else
        RemoveShape();
}

void TdxfShapedForm::setCaptionColor(TColor value) { FCaptionColor = value; }

void TdxfShapedForm::setAlwaysMove(bool value) { FAlwaysMove = value; }

void TdxfShapedForm::ApplyShape() {
    FOldBorderStyle = borderStyle(FForm);
    if (FPicture.isNull()) return;
    setBorderStyle(FForm, TFormBorderStyle::bsNone);
    const std::vector<QRect> runs = shapeRuns(FPicture, formOrigin());
    if (runs.empty())
        FForm->clearMask();
    else
        FForm->setMask(regionOfRuns(runs));
}

void TdxfShapedForm::RemoveShape() {
    FForm->setMask(QRegion(0, 0, FForm->width(), FForm->height()));
    setBorderStyle(FForm, FOldBorderStyle);
}

QPoint TdxfShapedForm::formOrigin() const {
    QPoint origin = pos();
    for (const QWidget* w = parentWidget(); w && !w->isWindow(); w = w->parentWidget()) origin += w->pos();
    return origin;
}

TColor TdxfShapedForm::pixelColor(QPoint point) const {
    if (!FPicture.valid(point)) return kNoPixel;
    const QRgb pixel = FPicture.pixel(point);
    return colors::rgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

void TdxfShapedForm::paintEvent(QPaintEvent*) {
    if (FPicture.isNull()) return;
    QPainter(this).drawImage(0, 0, FPicture);
}

void TdxfShapedForm::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (!FActive || event->button() != Qt::LeftButton) return;
    if (pixelColor(event->position().toPoint()) == FCaptionColor || FAlwaysMove)
        FDrag.begin(FForm, event->globalPosition().toPoint());
}

void TdxfShapedForm::mouseMoveEvent(QMouseEvent* event) { FDrag.follow(event->globalPosition().toPoint()); }

void TdxfShapedForm::mouseReleaseEvent(QMouseEvent*) { FDrag.end(); }

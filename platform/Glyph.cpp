/*
 * Turns a glyph picture into an icon with a normal and a disabled state, and gives such icons to
 * every tool button under a form that names a resource in its "glyph" property. glyphIcon cuts
 * square cells as tall as the picture and clears one colour in each through transparentPart;
 * applyGlyphs then sizes each button's icon to the first pixmap size.
 */
#include "Glyph.h"

#include <QBitmap>
#include <QImage>
#include <QPixmap>
#include <QToolButton>
#include <QVariant>
#include <QWidget>

namespace {

QPixmap transparentPart(const QImage& picture, int index, int size) {
    QImage part = picture.copy(index * size, 0, size, size).convertToFormat(QImage::Format_ARGB32);
    // The cell's bottom-left pixel is the key colour: every pixel exactly equal to it becomes
    // fully transparent.
    const QRgb transparent = part.pixel(0, size - 1);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (part.pixel(x, y) == transparent) part.setPixel(x, y, qRgba(0, 0, 0, 0));
    return QPixmap::fromImage(part);
}

}  // namespace

QIcon glyphIcon(const QString& resource) {
    const QImage picture(resource);
    if (picture.isNull()) return {};
    const int size = picture.height();
    QIcon icon;
    icon.addPixmap(transparentPart(picture, 0, size), QIcon::Normal);
    // The second cell is used only when the picture is at least two cells wide; otherwise cell 0
    // serves both states.
    icon.addPixmap(transparentPart(picture, picture.width() >= 2 * size ? 1 : 0, size), QIcon::Disabled);
    return icon;
}

void applyGlyphs(QWidget* form) {
    for (QToolButton* button : form->findChildren<QToolButton*>()) {
        const QString resource = button->property("glyph").toString();
        if (resource.isEmpty()) continue;
        const QIcon icon = glyphIcon(resource);
        button->setIcon(icon);
        if (!icon.isNull()) button->setIconSize(icon.availableSizes().value(0));
    }
}

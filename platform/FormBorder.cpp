/*
 * Keeps a border style on a widget as a dynamic property, and Qt's frameless flag is its only
 * visible effect.
 */
#include "FormBorder.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr const char* kStyleProperty = "twBorderStyle";
}

TFormBorderStyle borderStyle(const QWidget* form) {
    const QVariant stored = form->property(kStyleProperty);
    if (stored.isValid()) return static_cast<TFormBorderStyle>(stored.toInt());
    // Without a stored style, a frameless window reads as bsNone and any other window as
    // bsSizeable.
    return form->windowFlags().testFlag(Qt::FramelessWindowHint) ? TFormBorderStyle::bsNone
                                                                 : TFormBorderStyle::bsSizeable;
}

void setBorderStyle(QWidget* form, TFormBorderStyle style) {
    form->setProperty(kStyleProperty, static_cast<int>(style));
    const bool frameless = style == TFormBorderStyle::bsNone;
    // Every style but bsNone keeps the frame; when the flag already matches, the window is left
    // untouched.
    if (form->windowFlags().testFlag(Qt::FramelessWindowHint) == frameless) return;
    // Changing the flags hides a shown window; it comes back where it was.
    const bool visible = form->isVisible();
    form->setWindowFlag(Qt::FramelessWindowHint, frameless);
    if (visible) form->show();
}

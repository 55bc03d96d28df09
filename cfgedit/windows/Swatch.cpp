/*
 * Keeps a swatch's colour in a "Color" property on the label and paints the background from it, so
 * swatchColor reads the value back without parsing the style sheet.
 */
#include "Swatch.h"

#include <QLabel>
#include <QVariant>

#include "QtColor.h"

namespace {
constexpr const char* kColor = "Color";
}

TColor swatchColor(const QLabel* swatch) { return swatch->property(kColor).value<TColor>(); }

void setSwatchColor(QLabel* swatch, TColor color) {
    swatch->setProperty(kColor, QVariant::fromValue(color));
    swatch->setStyleSheet(QString("background: %1;").arg(toQColor(color).name()));
}

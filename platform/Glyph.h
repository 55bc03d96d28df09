#pragma once
// A speed button's glyph: one picture holding the normal and the disabled
// image side by side; the bottom-left pixel's colour is transparent.
#include <QIcon>
#include <QString>

QIcon glyphIcon(const QString& resource);

class QWidget;
// Gives every tool button under form the glyph its "glyph" property names.
void applyGlyphs(QWidget* form);

/*
 * Converts the program's TColor values to QColor and back. A value flagged as a system colour is
 * looked up by its low byte in the application palette at each call; any other is split into red,
 * green and blue.
 */
#include "QtColor.h"

#include <QApplication>
#include <QPalette>

namespace {

QColor systemColor(int index) {
    const QPalette p = QApplication::palette();
    switch (index) {
    case 1:
    // Several indices share one palette role, and any index not listed falls back to the Button
    // colour.
    case 12: return p.color(QPalette::Window).darker(150);
    case 2:
    case 13: return p.color(QPalette::Highlight);
    case 5: return p.color(QPalette::Base);
    case 7:
    case 8:
    case 18:
    case 23: return p.color(QPalette::Text);
    case 9:
    case 14: return p.color(QPalette::HighlightedText);
    case 16:
    case 21: return p.color(QPalette::Dark);
    case 17:
    case 19: return p.color(QPalette::Disabled, QPalette::Text);
    case 20:
    case 22: return p.color(QPalette::Light);
    case 24: return p.color(QPalette::ToolTipBase);
    default: return p.color(QPalette::Button);
    }
}

}  // namespace

QColor toQColor(TColor color) {
    if (colors::isSystemColor(color)) return systemColor(int(color & 0xFF));
    return QColor(colors::red(color), colors::green(color), colors::blue(color));
}

// Alpha is dropped, and the result is always a plain RGB value, so a system colour does not come
// back as one.
TColor fromQColor(const QColor& color) { return colors::rgb(color.red(), color.green(), color.blue()); }

#pragma once
// A window's caption as the window system shows it: Qt's "[*]" mark of
// unsaved changes shown as "*" or left out.
#include <QString>
#include <QWidget>
#include <QWindow>

inline QString shownTitle(QWidget& window) {
    window.winId();  // the shown caption belongs to the native window
    return window.windowHandle()->title();
}

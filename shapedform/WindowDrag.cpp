/*
 * begin first asks the window system to move the window; only if that fails does it keep the
 * window and grab offset for follow, until end.
 */
#include "WindowDrag.h"

#include <QWindow>

void WindowDrag::begin(QWidget* window, QPoint globalPos) {
    end();
    QWindow* handle = window->windowHandle();
    if (handle && handle->startSystemMove()) return;
    window_ = window;
    grabOffset_ = globalPos - window->pos();
}

void WindowDrag::follow(QPoint globalPos) {
    if (window_) window_->move(globalPos - grabOffset_);
}

void WindowDrag::end() { window_ = nullptr; }

#pragma once
// Moves a top-level window with the mouse. The window system's own move is
// used where it has one; where it has none (no window manager, offscreen),
// the window follows the pointer until the button is released.
#include <QPoint>
#include <QPointer>
#include <QWidget>

class WindowDrag {
public:
    void begin(QWidget* window, QPoint globalPos);
    void follow(QPoint globalPos);
    void end();

private:
    QPointer<QWidget> window_;
    QPoint grabOffset_;
};

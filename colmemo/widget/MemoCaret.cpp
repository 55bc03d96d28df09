/*
 * Keeps a one-pixel-wide caret at the edit control's cursor rectangle, toggled by a timer at half
 * the flash time. Each change invalidates both where paint last drew it and where it now belongs,
 * so a moved caret leaves no trace.
 */
#include "MemoCaret.h"

#include <QApplication>
#include <QPainter>
#include <QPlainTextEdit>

TMemoCaret::TMemoCaret(QPlainTextEdit& memo) : memo_(memo) {
    connect(&timer_, &QTimer::timeout, this, &TMemoCaret::blink);
}

void TMemoCaret::start() {
    active_ = true;
    restart();
}

void TMemoCaret::stop() {
    active_ = false;
    shown_ = false;
    timer_.stop();
    refresh();
}

void TMemoCaret::restart() {
    if (!active_) return;
    shown_ = true;
    const int flash = QApplication::cursorFlashTime();
    // With a flash time of zero or less the timer is not started here, so the caret stays shown.
    if (flash > 0) timer_.start(flash / 2);
    refresh();
}

void TMemoCaret::blink() {
    shown_ = !shown_;
    refresh();
}

QRect TMemoCaret::rect() const {
    const QRect r = memo_.cursorRect();
    return {r.left(), r.top(), 1, r.height()};
}

void TMemoCaret::refresh() {
    memo_.viewport()->update(drawnAt_);
    memo_.viewport()->update(rect());
}

void TMemoCaret::paint(QPainter& painter) {
    drawnAt_ = rect();
    if (!shown_) return;
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(drawnAt_, Qt::white);
    painter.restore();
}

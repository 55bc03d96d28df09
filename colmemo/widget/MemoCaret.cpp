#include "MemoCaret.h"

#include <QApplication>
#include <QPainter>
#include <QPlainTextEdit>

TMemoCaret::TMemoCaret(QPlainTextEdit& Memo) : FMemo(Memo) {
    connect(&timer_, &QTimer::timeout, this, &TMemoCaret::blink);
}

void TMemoCaret::start() {
    FActive = true;
    restart();
}

void TMemoCaret::stop() {
    FActive = false;
    shown_ = false;
    timer_.stop();
    refresh();
}

void TMemoCaret::restart() {
    if (!FActive) return;
    shown_ = true;
    const int flash = QApplication::cursorFlashTime();
    if (flash > 0) timer_.start(flash / 2);
    refresh();
}

void TMemoCaret::blink() {
    shown_ = !shown_;
    refresh();
}

QRect TMemoCaret::rect() const {
    const QRect r = FMemo.cursorRect();
    return {r.left(), r.top(), 1, r.height()};
}

void TMemoCaret::refresh() {
    FMemo.viewport()->update(drawnAt_);
    FMemo.viewport()->update(rect());
}

void TMemoCaret::paint(QPainter& Painter) {
    drawnAt_ = rect();
    if (!shown_) return;
    Painter.save();
    Painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    Painter.fillRect(drawnAt_, Qt::white);
    Painter.restore();
}

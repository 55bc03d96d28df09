#include "MemoCaret.h"

#include <QApplication>
#include <QPainter>
#include <QPlainTextEdit>

TMemoCaret::TMemoCaret(QPlainTextEdit& Memo) : FMemo(Memo) {
    connect(&FTimer, &QTimer::timeout, this, &TMemoCaret::Toggle);
}

void TMemoCaret::Start() {
    FActive = true;
    Restart();
}

void TMemoCaret::Stop() {
    FActive = false;
    FShown = false;
    FTimer.stop();
    Refresh();
}

void TMemoCaret::Restart() {
    if (!FActive) return;
    FShown = true;
    const int flash = QApplication::cursorFlashTime();
    if (flash > 0) FTimer.start(flash / 2);
    Refresh();
}

void TMemoCaret::Toggle() {
    FShown = !FShown;
    Refresh();
}

QRect TMemoCaret::Rect() const {
    const QRect r = FMemo.cursorRect();
    return {r.left(), r.top(), 1, r.height()};
}

void TMemoCaret::Refresh() {
    FMemo.viewport()->update(FDrawnAt);
    FMemo.viewport()->update(Rect());
}

void TMemoCaret::Paint(QPainter& Painter) {
    FDrawnAt = Rect();
    if (!FShown) return;
    Painter.save();
    Painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    Painter.fillRect(FDrawnAt, Qt::white);
    Painter.restore();
}

#pragma once
// The canvas state put back when the scope ends, also when a handler throws.
#include <QPainter>

class TSavedCanvas {
public:
    explicit TSavedCanvas(QPainter& Canvas) : FCanvas(Canvas) { FCanvas.save(); }
    ~TSavedCanvas() { FCanvas.restore(); }
    TSavedCanvas(const TSavedCanvas&) = delete;
    TSavedCanvas& operator=(const TSavedCanvas&) = delete;

private:
    QPainter& FCanvas;
};

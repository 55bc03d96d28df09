#pragma once
// The canvas state put back when the scope ends, also when a handler throws.
#include <QPainter>

class TSavedCanvas {
public:
    explicit TSavedCanvas(QPainter& canvas) : canvas_(canvas) { canvas_.save(); }
    ~TSavedCanvas() { canvas_.restore(); }
    TSavedCanvas(const TSavedCanvas&) = delete;
    TSavedCanvas& operator=(const TSavedCanvas&) = delete;

private:
    QPainter& canvas_;
};

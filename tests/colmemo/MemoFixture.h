#pragma once
// A shown, focused colour memo on a black background with white text, and
// helpers to give it rules and read its pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <string>
#include <vector>

#include "widget/ColorMemo.h"

// Records the passes the triggers ask for (those outside a paint) and what
// each paint covered.
class RecordingMemo : public TColorMemo {
public:
    using TColorMemo::TColorMemo;
    void RedrawColors(QObject* Sender, bool CaretLineOnly) override {
        if (!isPainting()) passes.push_back(CaretLineOnly ? "caret" : "full");
        TColorMemo::RedrawColors(Sender, CaretLineOnly);
    }
    std::vector<std::string> passes;
    std::vector<QRegion> painted;

protected:
    void paintEvent(QPaintEvent* e) override {
        painted.push_back(e->region());
        TColorMemo::paintEvent(e);
    }
};

class MemoFixture : public ::testing::Test {
protected:
    MemoFixture();

    void setText(const std::string& bytes);  // caret at the start, no pass recorded
    TColorRule& addRule(TKeyDrawingType type, const std::string& list, int zOrder);

    // A line far wider than the memo, with keys, tabs and Cyrillic all along it.
    static std::string longLine(int length);

    QImage screenshot();
    // The cells of count characters from index on one line.
    QRect cellsOf(int index, int count) const;
    QPoint cellCenter(int index) const;
    // Pixels in rect within a small distance of colour.
    static int pixelCount(const QImage& image, const QRect& rect, QColor colour);

    RecordingMemo memo;
};

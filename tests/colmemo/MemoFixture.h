#pragma once
// A shown, focused colour memo on a black background with white text, and
// helpers to give it rules and read its pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "widget/ColorMemo.h"

// Records the passes the triggers ask for (those outside a paint).
class RecordingMemo : public TColorMemo {
public:
    using TColorMemo::TColorMemo;
    void RedrawColors(QObject* Sender, bool CaretLineOnly) override {
        if (!IsPainting()) passes.push_back(CaretLineOnly ? "caret" : "full");
        TColorMemo::RedrawColors(Sender, CaretLineOnly);
    }
    std::vector<std::string> passes;
};

class MemoFixture : public ::testing::Test {
protected:
    MemoFixture();

    void SetText(const std::string& bytes);  // caret at the start, no pass recorded
    TColorRule& AddRule(TKeyDrawingType type, const std::string& list, int zOrder);

    QImage Shot();
    // The cells of count characters from index on one line.
    QRect Cells(int index, int count) const;
    QPoint CellCenter(int index) const;
    // Pixels in rect within a small distance of colour.
    static int Count(const QImage& image, const QRect& rect, QColor colour);

    RecordingMemo memo;
};

#pragma once
// Where a tool window goes beside the window it serves: to its right, else to
// its left, narrowed to the room there; else below it, as wide as it; and only
// when nothing fits, over its right part at the screen's edge.
#include <QRect>
#include <QSize>

// All rects are frames (title bar and borders included), in screen pixels.
QRect besideRect(const QRect& owner, const QSize& wanted, const QRect& screen);

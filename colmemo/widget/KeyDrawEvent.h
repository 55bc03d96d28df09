#pragma once
#include <QRect>
#include <functional>
#include <string>

#include "Colors.h"

class QPainter;

// OnDrawKey: draws a keyword run in place of the memo. Canvas carries the
// memo's font, the run's colour as pen and the memo's background; Rect is one
// line high and as wide as PKey; KColor is the memo's font colour.
using TKeyDrawEvent = std::function<void(QPainter& Canvas, const std::string& PKey, const QRect& Rect, TColor KColor)>;

#pragma once
// How well text stands out from what it is drawn on, by the WCAG contrast
// ratio: 1 for no difference, 21 for black on white.
#include <QColor>

class QImage;

constexpr double kReadable = 4.5;  // what small text needs to be read with ease

double contrastRatio(const QColor& a, const QColor& b);

// Between the picture's most frequent colour (what the text is drawn on) and
// the pixel that stands out most from it.
double inkContrast(const QImage& picture);

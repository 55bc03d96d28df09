/*
 * Computes relative luminance from the sRGB channels and derives the contrast ratio from it.
 * inkContrast takes the commonest colour as the background and returns the largest ratio that any
 * pixel reaches against it.
 */
#include "Readability.h"

#include <QHash>
#include <QImage>
#include <algorithm>
#include <cmath>

namespace {

// Turns a gamma-encoded channel value in 0..1 into linear light.
double channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double luminance(const QColor& c) {
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

QRgb mostFrequent(const QImage& picture) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y) | 0xFF000000];
    return std::max_element(counts.constKeyValueBegin(), counts.constKeyValueEnd(),
                            [](auto a, auto b) { return a.second < b.second; })
        ->first;
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double one = luminance(a), other = luminance(b);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

double inkContrast(const QImage& picture) {
    const QColor ground = QColor::fromRgb(mostFrequent(picture));
    // Starting at 1 means a picture of a single colour gives 1.
    double best = 1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            best = std::max(best, contrastRatio(ground, QColor::fromRgb(picture.pixel(x, y))));
    return best;
}

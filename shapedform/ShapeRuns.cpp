#include "ShapeRuns.h"

namespace {

QRgb colourAt(const QImage& picture, int x, int y) { return picture.pixel(x, y) & RGB_MASK; }

void scanRow(const QImage& picture, int y, QPoint origin, std::vector<QRect>& runs) {
    const QRgb transparent = colourAt(picture, 0, 0);
    const int width = picture.width();
    int start = -1;
    for (int x = 0; x < width; ++x) {
        const bool opaque = colourAt(picture, x, y) != transparent;
        if (opaque && start < 0) {
            start = x;
        } else if (!opaque && start >= 0) {
            runs.emplace_back(origin.x() + start, origin.y() + y, x - start, 1);
            start = -1;
        }
    }
    if (start >= 0) runs.emplace_back(origin.x() + start, origin.y() + y, width - start, 1);
}

}  // namespace

std::vector<QRect> shapeRuns(const QImage& picture, QPoint origin) {
    std::vector<QRect> runs;
    if (picture.isNull()) return runs;
    runs.reserve(kShapeRunRoom);
    for (int y = 0; y < picture.height(); ++y) scanRow(picture, y, origin, runs);
    return runs;
}

QRegion regionOfRuns(const std::vector<QRect>& runs) {
    // Row by row, left to right and never overlapping: already the banded
    // order a region is made of, so it is built in one step.
    QRegion region;
    region.setRects(runs.data(), static_cast<int>(runs.size()));
    return region;
}

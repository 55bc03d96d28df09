/*
 * Builds an RGB32 QImage from rows of letters, one pixel per letter, taking the width from the
 * first row.
 */
#include "PictureRows.h"

#include <stdexcept>

namespace {

QRgb colourOf(char letter) {
    switch (letter) {
    case 'w': return qRgb(255, 255, 255);
    case 'k': return qRgb(0, 0, 0);
    case 'm': return qRgb(255, 0, 255);
    case 'r': return qRgb(128, 0, 0);
    case 't': return qRgb(12, 34, 56);
    }
    // An unknown letter throws invalid_argument naming it.
    throw std::invalid_argument(std::string("no colour for ") + letter);
}

}  // namespace

QImage pictureOf(std::initializer_list<std::string> rows) {
    const int width = static_cast<int>(rows.begin()->size());
    QImage picture(width, static_cast<int>(rows.size()), QImage::Format_RGB32);
    int y = 0;
    for (const std::string& row : rows) {
        // Each row is indexed up to the first row's width.
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, colourOf(row[x]));
        ++y;
    }
    return picture;
}

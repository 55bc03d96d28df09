#pragma once
// The outline of a picture as one-pixel-high runs of the pixels that differ
// from its top-left pixel, the transparent colour.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <vector>

// Room prepared for the runs of one picture. A picture with more runs grows
// the buffer rather than losing part of its outline.
constexpr int kShapeRunRoom = 25000;

// Runs in row order, left to right, shifted by origin (the picture's place in
// the window). Empty for a null picture or one of a single colour.
std::vector<QRect> shapeRuns(const QImage& picture, QPoint origin);

QRegion regionOfRuns(const std::vector<QRect>& runs);

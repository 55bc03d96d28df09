#include "FontFit.h"

#include <QFontMetricsF>
#include <algorithm>

namespace {

constexpr qreal kStep = 0.05;
constexpr int kMostSteps = 40;  // -2 px: tighter than this no text stays readable

QString trimmedRight(const QString& line) {
    qsizetype end = line.size();
    while (end > 0 && line[end - 1].isSpace()) --end;
    return line.left(end);
}

qreal widest(const QFont& font, const QStringList& lines) {
    const QFontMetricsF metrics(font);
    qreal width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(trimmedRight(line)));
    return width;
}

}  // namespace

qreal letterSpacingToFit(QFont font, const QStringList& lines, qreal width) {
    qreal spacing = 0;
    for (int step = 0; step <= kMostSteps; ++step) {
        spacing = -step * kStep;
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        if (widest(font, lines) <= width) break;
    }
    return spacing;
}

#include "FontFit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <algorithm>

namespace {

constexpr int kNarrowest = 85;  // percent of the face's width: narrower, letters lose their shapes
constexpr int kSmallerBy = 2;   // pixels below the designed size: smaller, letters lose their detail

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

QFont fontToFit(QFont font, const QStringList& lines, qreal width) {
    if (widest(font, lines) <= width) return font;
    const int designed = QFontInfo(font).pixelSize();
    for (int size = designed; size >= designed - kSmallerBy; --size) {
        font.setPixelSize(size);
        // Hinting makes widths uneven in the stretch: every step is tried.
        for (int stretch = QFont::Unstretched; stretch >= kNarrowest; --stretch) {
            font.setStretch(stretch);
            if (widest(font, lines) <= width) return font;
        }
    }
    return font;
}

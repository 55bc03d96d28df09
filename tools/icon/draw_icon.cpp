// Draws the program's icon: the skin's dark panel with its orange rim, and a
// console prompt on it. Each size is drawn at its own size, not scaled down,
// so the small ones stay sharp: lines sit on whole pixels there.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>

namespace {

const int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The skin's colours.
const QColor kPanelTop(36, 39, 44), kPanelBottom(14, 15, 17);
const QColor kAccent(214, 108, 34);
const QColor kCaret(232, 232, 232);

// At small sizes a line's edges go on whole pixels, where half a pixel
// would blur it.
qreal snap(qreal centre, qreal stroke, int size) {
    return size < 48 ? std::round(centre - stroke / 2) + stroke / 2 : centre;
}

void drawPanel(QPainter& p, int size) {
    const qreal rim = std::max(1.0, size / 20.0);
    const qreal inset = size < 48 ? rim / 2 : size * 0.04 + rim / 2;
    const QRectF panel(inset, inset, size - 2 * inset, size - 2 * inset);
    QLinearGradient fill(panel.topLeft(), panel.bottomLeft());
    fill.setColorAt(0, kPanelTop);
    fill.setColorAt(1, kPanelBottom);
    p.setBrush(fill);
    p.setPen(QPen(kAccent, rim));
    const qreal corner = size * 0.18;
    p.drawRoundedRect(panel, corner, corner);
}

void drawPrompt(QPainter& p, int size) {
    const qreal stroke = std::max(2.0, std::round(size * 0.1));
    QPen chevron(kAccent, stroke, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setPen(chevron);
    p.setBrush(Qt::NoBrush);
    QPainterPath arrow;
    arrow.moveTo(snap(size * 0.27, stroke, size), snap(size * 0.3, stroke, size));
    arrow.lineTo(snap(size * 0.47, stroke, size), snap(size * 0.5, stroke, size));
    arrow.lineTo(snap(size * 0.27, stroke, size), snap(size * 0.7, stroke, size));
    p.drawPath(arrow);
    p.setPen(QPen(kCaret, stroke, Qt::SolidLine, Qt::FlatCap));
    const qreal y = snap(size * 0.7, stroke, size);
    p.drawLine(QPointF(std::round(size * 0.55), y), QPointF(std::round(size * 0.76), y));
}

QImage drawIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawPanel(p, size);
    drawPrompt(p, size);
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_icon <icons folder>\n");
        return 2;
    }
    for (int size : kSizes) {
        const QString dir = QString("%1/hicolor/%2x%2/apps").arg(argv[1]).arg(size);
        QDir().mkpath(dir);
        if (!drawIcon(size).save(dir + "/tarnwell.png")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}

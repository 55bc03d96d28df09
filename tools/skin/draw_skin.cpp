// Draws the main window's skin: a dark rounded panel on magenta, which the
// shaped window cuts away, with framed boxes behind the input field, the
// command list, the description box and the status line, and the program's
// name and version cut out of the panel as see-through letters.
//
// The panel and the letters have hard edges: a pixel is either magenta or
// fully opaque, so no pink fringe shows around the outline.
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

namespace {

const QSize kSize(610, 500);
const QColor kMagenta(255, 0, 255);
// Every opaque pixel lies within (18, 18)-(593, 485).
const QRectF kPanel(18, 18, 576, 468);
constexpr qreal kCorner = 34;

const QColor kRimLight(118, 124, 134), kRimDark(34, 36, 40);
const QColor kPanelTop(36, 39, 44), kPanelBottom(14, 15, 17);
const QColor kAccent(214, 108, 34), kAccentDim(120, 58, 20);
const QColor kWell(0, 0, 0);

// Places of the main window's controls (left, top, width, height).
const QRect kInput(80, 132, 217, 24), kList(78, 186, 222, 96), kTips(78, 312, 456, 113);
const QRect kStatus(80, 440, 453, 16), kButtons(322, 114, 201, 174), kMinimise(544, 40, 25, 25);

const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";

QFont loadFont(const char* file, int pixelSize) {
    const int id = QFontDatabase::addApplicationFont(QString(kFontDir) + file);
    if (id < 0) {
        std::fprintf(stderr, "missing font %s%s (fonts-dejavu-core)\n", kFontDir, file);
        std::exit(1);
    }
    QFont font(QFontDatabase::applicationFontFamilies(id).first());
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QPainterPath panelPath() {
    QPainterPath path;
    path.addRoundedRect(kPanel, kCorner, kCorner);
    return path;
}

QPainterPath titlePath() {
    QPainterPath path;
    QFont title = loadFont("DejaVuSans-Bold.ttf", 34);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    path.addText(60, 59, title, "TARNWELL");
    const QFont version = loadFont("DejaVuSans-Bold.ttf", 19);
    path.addText(path.boundingRect().right() + 14, 59, version, "v1.1");
    return path;
}

// A black well framed by an accent line and a dark bevel, 3 px round the control.
void drawWell(QPainter& p, const QRect& control) {
    const QRectF inner = QRectF(control).adjusted(-3, -3, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(kRimDark);
    p.drawRoundedRect(inner.adjusted(-3, -3, 3, 3), 5, 5);
    p.setBrush(kAccent);
    p.drawRoundedRect(inner.adjusted(-2, -2, 2, 2), 4, 4);
    p.setBrush(kWell);
    p.drawRoundedRect(inner.adjusted(-1, -1, 1, 1), 3, 3);
}

void drawPanel(QPainter& p) {
    QLinearGradient rim(kPanel.topLeft(), kPanel.bottomLeft());
    rim.setColorAt(0, kRimLight);
    rim.setColorAt(1, kRimDark);
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawPath(panelPath());

    QLinearGradient face(kPanel.topLeft(), kPanel.bottomLeft());
    face.setColorAt(0, kPanelTop);
    face.setColorAt(1, kPanelBottom);
    p.setBrush(face);
    p.drawRoundedRect(kPanel.adjusted(4, 4, -4, -4), kCorner - 4, kCorner - 4);

    // A faint sheen across the top edge.
    QRadialGradient sheen(QPointF(305, 10), 320);
    sheen.setColorAt(0, QColor(255, 255, 255, 26));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(sheen);
    p.drawRoundedRect(kPanel.adjusted(4, 4, -4, -4), kCorner - 4, kCorner - 4);
}

void drawRivet(QPainter& p, QPointF centre) {
    QRadialGradient head(centre + QPointF(-1, -1), 5);
    head.setColorAt(0, QColor(190, 196, 204));
    head.setColorAt(1, QColor(52, 55, 60));
    p.setPen(QPen(QColor(8, 8, 9), 1));
    p.setBrush(head);
    p.drawEllipse(centre, 4, 4);
}

void drawDecorations(QPainter& p) {
    // The button column and the minimise button sit on darker plates.
    p.setPen(QPen(kAccentDim, 1));
    p.setBrush(QColor(10, 11, 13));
    p.drawRoundedRect(QRectF(kButtons).adjusted(-8.5, -8.5, 8.5, 8.5), 6, 6);
    p.drawEllipse(QRectF(kMinimise).adjusted(-3.5, -3.5, 3.5, 3.5));

    // An accent rule under the title, fading out at both ends.
    QLinearGradient rule(60, 0, 530, 0);
    rule.setColorAt(0, QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 0));
    rule.setColorAt(0.2, kAccent);
    rule.setColorAt(0.8, kAccent);
    rule.setColorAt(1, QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 0));
    p.fillRect(QRectF(60, 68, 470, 2), rule);

    for (QPointF c : {QPointF(44, 44), QPointF(44, 459), QPointF(567, 459)}) drawRivet(p, c);

    for (const QRect& r : {kInput, kList, kTips, kStatus}) drawWell(p, r);
}

// A glowing lip round the cut-out letters, so they read as engraved.
void drawLetterLips(QPainter& p, const QPainterPath& letters) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kAccentDim, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(letters);
    p.setPen(QPen(kAccent, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(letters);
}

// Coverage of the window: the panel without the letters, anti-aliased so the
// outline can be cut at half coverage.
QImage coverage(const QPainterPath& letters) {
    QImage mask(kSize, QImage::Format_Alpha8);
    mask.fill(Qt::transparent);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(panelPath().subtracted(letters));
    return mask;
}

QImage art(const QPainterPath& letters) {
    QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawPanel(p);
    drawDecorations(p);
    drawLetterLips(p, letters);
    return image;
}

// Opaque where covered at least half, magenta elsewhere. Edge pixels the
// art only partly covers are finished on the rim colour.
QImage cut(const QImage& art, const QImage& mask) {
    QImage out(kSize, QImage::Format_RGB888);
    for (int y = 0; y < kSize.height(); ++y)
        for (int x = 0; x < kSize.width(); ++x) {
            if (qAlpha(mask.pixel(x, y)) < 128) {
                out.setPixelColor(x, y, kMagenta);
                continue;
            }
            const QRgb a = art.pixel(x, y);
            const int alpha = qAlpha(a), back = 255 - alpha;
            QColor c(qRed(a) + kRimDark.red() * back / 255, qGreen(a) + kRimDark.green() * back / 255,
                     qBlue(a) + kRimDark.blue() * back / 255);
            if (c == kMagenta) c.setGreen(1);
            out.setPixelColor(x, y, c);
        }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_skin <output.png>\n");
        return 2;
    }
    const QPainterPath letters = titlePath();
    const QImage skin = cut(art(letters), coverage(letters));
    if (!skin.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

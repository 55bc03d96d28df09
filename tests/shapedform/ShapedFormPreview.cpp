// Shows the skin on a frameless shaped window with the places of the main
// window's controls outlined, for a look on a real display:
//   shapedform_preview [shot.png]   (with a file name: saves a grab and quits)
#include <QApplication>
#include <QPainter>
#include <QTimer>

#include "SkinPicture.h"
#include "TdxfShapedForm.h"

namespace {

// The main window's controls (left, top, width, height).
const QRect kControls[] = {
    {80, 76, 225, 16},   {352, 440, 181, 16}, {80, 440, 265, 16},  {322, 114, 201, 20},
    {322, 148, 201, 20}, {322, 188, 201, 20}, {434, 234, 89, 20},  {434, 268, 89, 20},
    {322, 234, 89, 20},  {322, 268, 89, 20},  {544, 40, 25, 25},   {80, 132, 217, 24},
    {78, 186, 222, 96},  {78, 312, 456, 113}, {230, 102, 81, 12},  {72, 102, 73, 12}};

class ControlOutlines : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QColor(0, 255, 0));
        for (const QRect& r : kControls) p.drawRect(r.adjusted(0, 0, -1, -1));
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget form;
    form.setFixedSize(610, 500);
    auto* shape = new TdxfShapedForm(&form);
    shape->setPicture(skinPicture());
    auto* outlines = new ControlOutlines(&form);
    outlines->setAttribute(Qt::WA_TransparentForMouseEvents);
    outlines->resize(form.size());
    shape->setActive(true);
    form.show();
    if (argc > 1) {
        QTimer::singleShot(500, [&] {
            form.grab().save(QString::fromLocal8Bit(argv[1]));
            app.quit();
        });
    }
    return app.exec();
}

#include "CheckBoxLook.h"

#include <QCheckBox>
#include <QStyleOptionButton>

#include "FontFit.h"

namespace {

// A style sheet colour would paint the tick as white as the caption, and a
// white tick on the white box looks disabled.
void paintWhiteCaption(QCheckBox* box) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    box->setPalette(palette);
}

// The captions were laid out to fill their boxes in the designed face.
void fitCaption(QCheckBox* box) {
    box->ensurePolished();
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const QRect caption = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    box->setFont(fontToFit(box->font(), {box->text()}, caption.width()));
}

}  // namespace

void dressCheckBoxes(QWidget* form) {
    for (QCheckBox* box : form->findChildren<QCheckBox*>()) {
        paintWhiteCaption(box);
        fitCaption(box);
    }
}

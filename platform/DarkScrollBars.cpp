#include "DarkScrollBars.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace {

// Set on each bar itself: rules that pick the bar out by the box around it
// are matched when the bar is made, before the box has its name.
// No arrow buttons: they would need pictures of their own; the page areas
// and the wheel still scroll.
constexpr const char* kSheet = R"(
QScrollBar { background: #141414; border: none; margin: 0px; }
QScrollBar:vertical { width: 14px; }
QScrollBar:horizontal { height: 14px; }
QScrollBar::handle { background: #505050; border: 1px solid #2a2a2a; border-radius: 3px; }
QScrollBar::handle:hover, QScrollBar::handle:pressed { background: #e07828; }
QScrollBar::handle:vertical { min-height: 20px; }
QScrollBar::handle:horizontal { min-width: 20px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; border: none; background: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
)";

const QColor kGroove(0x14, 0x14, 0x14);

}  // namespace

void darkenScrollBars(QAbstractScrollArea* box) {
    box->verticalScrollBar()->setStyleSheet(kSheet);
    box->horizontalScrollBar()->setStyleSheet(kSheet);
    // The square where the two bars meet.
    auto* corner = new QWidget;
    QPalette palette = corner->palette();
    palette.setColor(QPalette::Window, kGroove);
    corner->setPalette(palette);
    corner->setAutoFillBackground(true);
    box->setCornerWidget(corner);
}

/*
 * Turns a left-button release inside an enabled widget into a guarded call of a stored handler.
 */
#include "ClickFilter.h"

#include <QMouseEvent>
#include <QWidget>

#include "Guard.h"

// The filter's QObject parent is the target, so Qt deletes it with the widget.
ClickFilter::ClickFilter(QWidget* target, std::function<void()> onClick)
    : QObject(target), target_(target), onClick_(std::move(onClick)) {}

void ClickFilter::install(QWidget* target, std::function<void()> onClick) {
    target->installEventFilter(new ClickFilter(target, std::move(onClick)));
}

bool ClickFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A disabled field is seen, not used: its filter still gets the mouse.
        if (target_->isEnabled() && mouse->button() == Qt::LeftButton &&
            target_->rect().contains(mouse->position().toPoint()))
            guarded(onClick_);
    }
    // The event is always passed on, so the widget still handles the release itself.
    return QObject::eventFilter(watched, event);
}

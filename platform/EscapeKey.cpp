/*
 * Adds an Escape shortcut action owned by the window; triggering it runs onEscape through guarded,
 * or closes the window when onEscape is empty.
 */
#include "EscapeKey.h"

#include <QAction>
#include <QWidget>

#include "Guard.h"

void closeOnEscape(QWidget& window, std::function<void()> onEscape) {
    auto* key = new QAction(&window);
    key->setShortcut(Qt::Key_Escape);
    window.addAction(key);
    if (!onEscape) onEscape = [&window] { window.close(); };
    QObject::connect(key, &QAction::triggered, &window, [onEscape] { guarded(onEscape); });
}

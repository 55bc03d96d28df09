/*
 * Keeps one application-wide override cursor chosen by number; a number's shape comes from the
 * installed table first, then from a few built-in Qt shapes, with the arrow for the rest.
 */
#include "ScreenCursor.h"

#include <QApplication>
#include <map>

namespace screen {
namespace {

std::map<int, QCursor>& table() {
    static std::map<int, QCursor> cursors;
    return cursors;
}

int currentId = crDefault;

}  // namespace

QCursor cursorOf(int id) {
    if (auto it = table().find(id); it != table().end()) return it->second;
    switch (id) {
    case crHourGlass: return QCursor(Qt::WaitCursor);
    case crHandPoint: return QCursor(Qt::PointingHandCursor);
    default: return QCursor(Qt::ArrowCursor);
    }
}

void installCursor(int id, const QCursor& cursor) { table()[id] = cursor; }

void setCursor(int id) {
    // At most one override is on Qt's stack: the earlier one is popped before a new one goes on,
    // and crDefault pushes none.
    if (currentId != crDefault) QApplication::restoreOverrideCursor();
    currentId = id;
    if (id != crDefault) QApplication::setOverrideCursor(cursorOf(id));
}

int cursor() { return currentId; }

}  // namespace screen

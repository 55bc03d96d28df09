#pragma once
// The application-wide cursor and the numbered cursor table of the framework.
#include <QCursor>

namespace screen {

constexpr int crDefault = 0;
constexpr int crArrow = -2;
constexpr int crHourGlass = -11;
constexpr int crHandPoint = -21;

void setCursor(int id);  // crDefault restores every window's own cursor
int cursor();
QCursor cursorOf(int id);  // table entry, or the matching built-in shape
void installCursor(int id, const QCursor& cursor);

// The hourglass for the whole screen while the guard lives, also when the
// work it covers throws.
class BusyCursor {
public:
    BusyCursor() { setCursor(crHourGlass); }
    ~BusyCursor() { setCursor(crDefault); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace screen

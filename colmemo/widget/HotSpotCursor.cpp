/*
 * Loads the compiled-in cursor resources and installs the hand cursor; the static flag makes every
 * later call return at once.
 */
#include "HotSpotCursor.h"

#include <QCursor>
#include <QPixmap>

#include "ColorMemo.h"
#include "ScreenCursor.h"

static void loadCursorResources() { Q_INIT_RESOURCE(cursors); }

void installHotSpotCursor() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    loadCursorResources();
    screen::installCursor(crHotSpot, QCursor(QPixmap(":/cursors/1077"), 13, 9));
}

#include "HotSpotCursor.h"

#include <QCursor>
#include <QPixmap>

#include "ColorMemo.h"
#include "ScreenCursor.h"

static void LoadCursorResources() { Q_INIT_RESOURCE(cursors); }

void InstallHotSpotCursor() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    LoadCursorResources();
    screen::installCursor(crHotSpot, QCursor(QPixmap(":/cursors/1077"), 13, 9));
}

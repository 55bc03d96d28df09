#include "SkinPicture.h"

// The resource lives in a static library: nothing would pull it in unless
// it is registered by name.
static void registerSkinResource() { Q_INIT_RESOURCE(skin); }

QImage skinPicture() {
    registerSkinResource();
    return QImage(QStringLiteral(":/skin/skin.png"));
}

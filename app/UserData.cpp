#include "UserData.h"

#include <QDir>
#include <QFileInfo>

#include "DataFiles.h"
#include "QtText.h"
#include "UserBase.h"

namespace {

void makeFolderOf(const std::string& path) { QDir().mkpath(QFileInfo(toQString(path)).absolutePath()); }

}  // namespace

void prepareUserData(const DataFiles& files) {
    if (files.portable()) return;
    makeFolderOf(files.base);
    makeFolderOf(files.settings);
    prepareUserBase(files.shippedBase, files.base, files.baseOrigin);
}

#include "UserData.h"

#include <system_error>

#include "Cp1251.h"
#include "DataFiles.h"
#include "FileError.h"
#include "UserBase.h"

namespace {

// A folder that cannot be made shows when its file cannot be written.
void makeFolderOf(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
}

}  // namespace

void prepareUserData(const DataFiles& files) {
    if (files.portable()) return;
    if (files.base.empty()) throw FileError(cp1251::fromUtf8("Не могу определить папку для файлов пользователя"));
    makeFolderOf(files.base);
    makeFolderOf(files.settings);
    prepareUserBase(files.shippedBase, files.base, files.baseOrigin);
}

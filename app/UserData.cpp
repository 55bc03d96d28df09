/*
 * Gets the folders of an installed program ready and checks the user's copy of the base against
 * the shipped one. When the copy is damaged, the user is asked whether to restore it; the damaged
 * file is kept under a separate name.
 */
#include "UserData.h"

#include <system_error>

#include "Cp1251.h"
#include "DataFiles.h"
#include "FileError.h"
#include "FilePath.h"
#include "Services.h"
#include "UserBase.h"

namespace {

std::string text(const char* utf8) { return cp1251::fromUtf8(utf8); }

// A folder that cannot be made shows when its file cannot be written.
void makeFolderOf(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
}

std::string damageQuestion(const std::filesystem::path& base, const BaseDamage& damage,
                           const std::filesystem::path& aside) {
    // An empty file gets its own text. Otherwise the count is shown, for example "команд в нем 120
    // из 450".
    const std::string what = damage.size == 0 ? text("Файл пуст.")
                                              : text("Файл обрезан: команд в нем ") + std::to_string(damage.entries) +
                                                    text(" из ") + std::to_string(damage.expected) + ".";
    return text("База повреждена: ") + pathText(base) + "\n" + what + "\n\n" +
           text("Восстановить базу из копии, поставляемой с программой? Поврежденный файл останется рядом: ") +
           pathText(aside.filename());
}

}  // namespace

void prepareUserData(const DataFiles& files) {
    if (files.portable()) return;
    // An empty path means the system gave no user folder, and nothing can be placed there.
    if (files.base.empty()) throw FileError(text("Не могу определить папку для файлов пользователя"));
    makeFolderOf(files.base);
    makeFolderOf(files.settings);
    // No result means the user's base was found whole or was just made, so there is nothing to
    // ask.
    const std::optional<BaseDamage> damage = prepareUserBase(files.shippedBase, files.base, files.baseOrigin);
    if (!damage) return;
    const std::filesystem::path aside = damagedCopyName(files.base);
    // If the user declines, the damaged base stays in place and is loaded as it is.
    if (services().confirm(damageQuestion(files.base, *damage, aside)))
        restoreUserBase(files.shippedBase, files.base, files.baseOrigin, aside);
}

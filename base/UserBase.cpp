/*
 * Keeps the user's writable copy of the command base in step with the shipped base while holding
 * the base's file lock. prepareUserBase reads the shipped base, the recorded origin copy and the
 * user's copy. It then either makes the user's copy, reports it as cut short, or carries its
 * entries onto the newer shipped base, and finally records the shipped base as the origin.
 * damagedCopyName and restoreUserBase move a damaged copy aside and remake both the user's base
 * and the origin from the shipped one.
 */
#include "UserBase.h"

#include <ctime>
#include <string>

#include "BaseLoader.h"
#include "FileError.h"
#include "FileLock.h"
#include "FileRead.h"
#include "FileSave.h"
#include "UserEntries.h"

namespace fs = std::filesystem;

namespace {

// A missing file gives nothing, so callers can tell it apart from an empty file.
std::optional<std::string> bytesIfAny(const fs::path& path) {
    if (!fileExists(path)) return std::nullopt;
    return readRegularFile(path, kBaseFileLimit);
}

// The program's own files are made in their folder, never where a stray link leads.
void save(const fs::path& path, std::string_view bytes) { saveWholeFile(path, bytes, FollowLinks::ToExistingFile); }

// Damage is only a strict prefix: for example a 100-byte user copy that begins a 5000-byte
// madeFrom gives size 100, the entries in those bytes, and the entries of all 5000. An equal or
// diverging copy gives nothing.
std::optional<BaseDamage> damageOf(const std::string& user, const std::string& madeFrom) {
    if (user.size() >= madeFrom.size() || !madeFrom.starts_with(user)) return std::nullopt;
    return BaseDamage{user.size(), baseFromBytes(user).baseCount(), baseFromBytes(madeFrom).baseCount()};
}

// Local date as YYYY-MM-DD, for the damaged copy's name.
std::string today() {
    const std::time_t now = std::time(nullptr);
    char date[16] = "";
    std::strftime(date, sizeof date, "%Y-%m-%d", std::localtime(&now));
    return date;
}

}  // namespace

std::optional<BaseDamage> prepareUserBase(const fs::path& shippedBase, const fs::path& userBase,
                                          const fs::path& origin) {
    const FileLock lock(userBase);
    const std::string shipped = readRegularFile(shippedBase, kBaseFileLimit);
    const std::optional<std::string> madeFrom = bytesIfAny(origin);
    std::optional<std::string> user = bytesIfAny(userBase);
    if (!user) {
        user = shipped;
        save(userBase, shipped);
    } else if (auto damage = damageOf(*user, madeFrom.value_or(shipped))) {
        // Returned before any save, so neither the damaged copy nor the origin is rewritten.
        return damage;
    } else if (auto carried = carryUserEntries(madeFrom.value_or(shipped), *user, shipped)) {
        user = std::move(carried);
        save(userBase, *user);
    }
    // Recorded only once the user's copy stands on it: a failure in between
    // repeats the carry on the next start instead of doubling the entries.
    if (madeFrom != shipped && user->starts_with(shipped)) save(origin, shipped);
    return std::nullopt;
}

fs::path damagedCopyName(const fs::path& userBase) {
    fs::path stem = userBase;
    stem += ".damaged-" + today();
    fs::path name = stem;
    std::error_code error;
    // symlink_status counts even a dangling link as taken; numbering starts at 2, giving
    // ".damaged-<date>-2".
    for (int n = 2; fs::exists(fs::symlink_status(name, error)); ++n) (name = stem) += "-" + std::to_string(n);
    return name;
}

void restoreUserBase(const fs::path& shippedBase, const fs::path& userBase, const fs::path& origin,
                     const fs::path& aside) {
    const FileLock lock(userBase);
    const std::string shipped = readRegularFile(shippedBase, kBaseFileLimit);
    std::error_code error;
    // An existing aside is refused rather than overwritten.
    if (fs::exists(fs::symlink_status(aside, error))) throw FileError(FileFault::Save, aside);
    fs::rename(userBase, aside, error);
    if (error) throw FileError(FileFault::Save, aside);
    save(userBase, shipped);
    // The origin is reset too, so the next prepareUserBase sees neither damage nor entries to
    // carry.
    save(origin, shipped);
}

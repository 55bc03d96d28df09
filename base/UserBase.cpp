#include "UserBase.h"

#include <optional>

#include "FileSave.h"
#include "TextFile.h"
#include "UserEntries.h"

namespace {

std::optional<std::string> bytesIfAny(const std::filesystem::path& path) {
    if (!fileExists(path)) return std::nullopt;
    return readFileContents(path);
}

}  // namespace

void prepareUserBase(const std::filesystem::path& shippedBase, const std::filesystem::path& userBase,
                     const std::filesystem::path& origin) {
    const std::string shipped = readFileContents(shippedBase);
    const std::optional<std::string> madeFrom = bytesIfAny(origin);
    std::string user;
    if (auto existing = bytesIfAny(userBase)) {
        user = std::move(*existing);
        if (auto carried = carryUserEntries(madeFrom.value_or(shipped), user, shipped)) {
            user = std::move(*carried);
            saveFileContents(userBase, user);
        }
    } else {
        user = shipped;
        saveFileContents(userBase, user);
    }
    // Recorded only once the user's copy stands on it: a failure in between
    // repeats the carry on the next start instead of doubling the entries.
    if (madeFrom != shipped && user.starts_with(shipped)) saveFileContents(origin, shipped);
}

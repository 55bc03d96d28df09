#include "UserBase.h"

#include <optional>

#include "TextFile.h"
#include "UserEntries.h"

namespace {

std::optional<std::string> bytesIfAny(const std::string& path) {
    if (!fileExists(path)) return std::nullopt;
    return readFileBytes(path);
}

}  // namespace

void prepareUserBase(const std::string& shippedBase, const std::string& userBase, const std::string& origin) {
    const std::string shipped = readFileBytes(shippedBase);
    const std::optional<std::string> madeFrom = bytesIfAny(origin);
    std::string user;
    if (auto existing = bytesIfAny(userBase)) {
        user = std::move(*existing);
        if (auto carried = carryUserEntries(madeFrom.value_or(shipped), user, shipped)) {
            user = std::move(*carried);
            writeFileAtomically(userBase, user);
        }
    } else {
        user = shipped;
        writeFileAtomically(userBase, user);
    }
    // Recorded only once the user's copy stands on it: a failure in between
    // repeats the carry on the next start instead of doubling the entries.
    if (madeFrom != shipped && user.starts_with(shipped)) writeFileAtomically(origin, shipped);
}

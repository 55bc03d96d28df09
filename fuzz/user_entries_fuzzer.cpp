// Any shipped base, any entries of the user's after it, any newer shipped
// base, and the record of the shipped copy whole or cut anywhere: the carried
// base starts with the newer one, keeps its entries as they are, holds after
// them only whole entries of the user's base and needs no second carry.
// Input: how many bytes the record lacks, old shipped base, NUL, the user's
// own part, NUL, new shipped base.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "BaseLoader.h"
#include "UserEntries.h"

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

std::set<std::pair<std::string, std::string>> entriesOf(const CommandBase& base) {
    std::set<std::pair<std::string, std::string>> entries;
    for (int i = 1; i <= base.baseCount(); ++i) entries.emplace(base.entry(i).cmd, base.entry(i).tip);
    return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t first = input.find('\0');
    const size_t second = first == std::string_view::npos ? first : input.find('\0', first + 1);
    if (second == std::string_view::npos) return 0;
    const std::string_view then = input.substr(0, first), own = input.substr(first + 1, second - first - 1);
    const std::string_view now = input.substr(second + 1);
    const std::string_view record = then.substr(0, then.size() - std::min<size_t>(data[0], then.size()));
    const std::string user = std::string(then) + std::string(own);

    const auto carried = carryUserEntries(record, user, now);
    if (user.starts_with(now)) {
        check(!carried);
        return 0;
    }
    check(carried.has_value());
    check(carried->starts_with(now));
    check(!carryUserEntries(now, *carried, now));
    check(carried->size() <= now.size() + 2 + user.size() - record.size());

    const CommandBase shipped = baseFromBytes(now), result = baseFromBytes(*carried);
    check(result.baseCount() >= shipped.baseCount());
    for (int i = 1; i <= shipped.baseCount(); ++i) {
        check(result.entry(i).cmd == shipped.entry(i).cmd);
        check(result.entry(i).tip == shipped.entry(i).tip);
    }
    // Entries after a byte 26 of the old base were never in the user's base to see.
    if (then.find('\x1A') != std::string_view::npos) return 0;
    const auto users = entriesOf(baseFromBytes(user));
    for (int i = shipped.baseCount() + 1; i <= result.baseCount(); ++i)
        check(users.count({result.entry(i).cmd, result.entry(i).tip}) > 0);
    return 0;
}

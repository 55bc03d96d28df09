// Any shipped base, any entries of the user's after it, any newer shipped
// base: the carried base starts with the newer one, keeps its entries, holds
// the user's own text after it and needs no second carry.
// Input: old shipped base, NUL, the user's own part, NUL, new shipped base.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "BaseLoader.h"
#include "UserEntries.h"

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t first = input.find('\0');
    const size_t second = first == std::string_view::npos ? first : input.find('\0', first + 1);
    if (second == std::string_view::npos) return 0;
    const std::string_view then = input.substr(0, first), own = input.substr(first + 1, second - first - 1);
    const std::string_view now = input.substr(second + 1);
    const std::string user = std::string(then) + std::string(own);

    const auto carried = carryUserEntries(then, user, now);
    if (user.starts_with(now)) {
        check(!carried);
        return 0;
    }
    check(carried.has_value());
    check(carried->starts_with(now));
    check(!carryUserEntries(now, *carried, now));
    check(carried->size() <= now.size() + 2 + own.size());

    const CommandBase shipped = baseFromBytes(now), result = baseFromBytes(*carried);
    check(result.baseCount() >= shipped.baseCount());
    for (int i = 1; i <= shipped.baseCount(); ++i) {
        check(result.entry(i).cmd == shipped.entry(i).cmd);
        // The user's lines before a header of their own go on the last shipped entry, as they did before.
        if (i < shipped.baseCount()) check(result.entry(i).tip == shipped.entry(i).tip);
    }
    return 0;
}

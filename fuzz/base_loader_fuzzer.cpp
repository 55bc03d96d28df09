// Any bytes as a base file: every entry the loader keeps must be well formed
// and survive the lookups.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "BaseLoader.h"
#include "BaseLookup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CommandBase base;
    TextReader reader{std::string(bytes)};
    loadBase(base, reader);
    for (int i = 1; i <= base.baseCount(); ++i) {
        const baseType& e = base.entry(i);
        if (!e.tip.empty() && !e.tip.ends_with("\r\n")) __builtin_trap();
    }
    const std::string_view key = bytes.substr(0, 4);
    findCommands(base, key, MatchMode::Include);
    searchTips(base, key);
    commandExists(base, key);
    return 0;
}

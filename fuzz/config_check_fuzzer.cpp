// The whole config check over any bytes against a small base with every kind
// of fixed line: findings and changed values point inside the text, at lines
// and columns that agree with their place.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "CheckBase.h"
#include "ConfigCheck.h"
#include "TextLines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t end = text.substr(0, text.find('\0')).size();
    const ConfigReport report = checkConfig(checkBase(), text);
    const TextLines lines(text);
    std::size_t last = 0;
    for (const Finding& f : report.findings) {
        if (f.offset < last || f.offset + f.length > end || f.message.empty()) __builtin_trap();
        if (f.line != lines.lineOf(f.offset) || f.column != lines.columnOf(f.offset)) __builtin_trap();
        last = f.offset;
    }
    for (const ChangedValue& c : report.changed)
        if (c.offset + c.length > end || c.line != lines.lineOf(c.offset)) __builtin_trap();
    return 0;
}

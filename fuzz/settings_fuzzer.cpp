// The settings reader over any bytes: it applies a prefix of the lines, never
// reads past its input, and whatever it took survives a write and a re-read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "settings/SettingsReader.h"
#include "settings/SettingsWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const SettingsRead read = parseSettings(bytes, EditorSettings{});
    if (read.linesApplied < 0 || read.linesApplied > kSettingsLineCount) __builtin_trap();
    if (!read.error && read.linesApplied == 0) __builtin_trap();

    const std::string written = formatSettings(read.values);
    const SettingsRead again = parseSettings(written, EditorSettings{});
    if (again.error || again.linesApplied != kSettingsLineCount) __builtin_trap();
    if (formatSettings(again.values) != written) __builtin_trap();
    return 0;
}

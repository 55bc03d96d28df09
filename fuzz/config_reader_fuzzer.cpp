// The engine's reading of a config over any bytes: every argument is a piece
// of the text at its recorded place, plain ones hold no blank or quote, and
// commands and notes come in text order.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ConfigReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t end = text.substr(0, text.find('\0')).size();
    const ConfigText read = readConfig(text);
    std::size_t last = 0;
    for (const ConfigCommand& command : read.commands) {
        if (command.args.empty()) __builtin_trap();
        for (const ConfigArg& arg : command.args) {
            if (arg.offset < last || arg.offset + arg.text.size() > end) __builtin_trap();
            if (arg.text.data() != text.data() + arg.offset) __builtin_trap();
            if (!arg.quoted && arg.text.empty()) __builtin_trap();
            for (const char c : arg.text)
                if ((!arg.quoted && isEngineBlank(c)) || c == '"' || c == '\0') __builtin_trap();
            last = arg.offset + arg.text.size();
        }
    }
    std::size_t lastNote = 0;
    for (const SplitNote& note : read.notes) {
        if (note.offset >= end || note.offset < lastNote) __builtin_trap();
        lastNote = note.offset;
    }
    return 0;
}

#pragma once
// The engine commands whose arguments the check reads, and how many
// arguments each accepts on Quake 3 1.32 (qcommon/cmd.c, qcommon/cvar.c,
// client/cl_keys.c). Fewer or more make it print its usage and do nothing.
#include <optional>
#include <string_view>

enum class EngineCommand {
    Other,
    Set,
    SetA,
    SetS,
    SetU,
    Reset,
    Toggle,
    Bind,
    Unbind,
    UnbindAll,
    Vstr,
    Count  // how many there are, not a command
};

// From the upper-cased name.
EngineCommand engineCommand(std::string_view upperName);

struct ArgCount {
    int min;
    std::optional<int> max;  // none: any number
};

// Counting the command's name; nothing for commands the check does not read.
std::optional<ArgCount> acceptedArgs(EngineCommand command);
bool accepts(EngineCommand command, std::size_t argCount);

bool isSetCommand(EngineCommand command);

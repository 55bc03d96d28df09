#include "CommandForms.h"

#include <array>

namespace {

struct Form {
    std::string_view upperName;
    EngineCommand command;
    ArgCount args;
};

// set joins every value argument; seta, sets and setu want exactly one (on
// ioquake3 and Quake3e they join them like set).
constexpr std::array kForms{
    Form{"SET", EngineCommand::Set, {3, std::nullopt}},
    Form{"SETA", EngineCommand::SetA, {3, 3}},
    Form{"SETS", EngineCommand::SetS, {3, 3}},
    Form{"SETU", EngineCommand::SetU, {3, 3}},
    Form{"RESET", EngineCommand::Reset, {2, 2}},
    Form{"TOGGLE", EngineCommand::Toggle, {2, 2}},
    Form{"BIND", EngineCommand::Bind, {2, std::nullopt}},
    Form{"UNBIND", EngineCommand::Unbind, {2, 2}},
    Form{"UNBINDALL", EngineCommand::UnbindAll, {1, std::nullopt}},
    Form{"VSTR", EngineCommand::Vstr, {2, 2}},
};

}  // namespace

EngineCommand engineCommand(std::string_view upperName) {
    for (const Form& form : kForms)
        if (form.upperName == upperName) return form.command;
    return EngineCommand::Other;
}

std::optional<ArgCount> acceptedArgs(EngineCommand command) {
    if (command == EngineCommand::Other) return std::nullopt;
    return kForms[static_cast<std::size_t>(command) - 1].args;  // in the order of the enumeration
}

bool accepts(EngineCommand command, std::size_t argCount) {
    const auto args = acceptedArgs(command);
    if (!args) return true;
    const auto count = static_cast<int>(argCount);
    return count >= args->min && (!args->max || count <= *args->max);
}

bool isSetCommand(EngineCommand command) {
    return command == EngineCommand::Set || command == EngineCommand::SetA || command == EngineCommand::SetS ||
           command == EngineCommand::SetU;
}

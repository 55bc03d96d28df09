#include "CommandForms.h"

#include <algorithm>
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

// Every command but Other has exactly one form.
constexpr bool oneFormEach() {
    for (int command = 1; command < static_cast<int>(EngineCommand::Count); ++command)
        if (std::count_if(kForms.begin(), kForms.end(),
                          [&](const Form& form) { return form.command == static_cast<EngineCommand>(command); }) != 1)
            return false;
    return kForms.size() + 1 == static_cast<std::size_t>(EngineCommand::Count);
}
static_assert(oneFormEach(), "one form for each engine command");

const Form* formWhere(auto holds) {
    const auto form = std::find_if(kForms.begin(), kForms.end(), holds);
    return form == kForms.end() ? nullptr : &*form;
}

}  // namespace

EngineCommand engineCommand(std::string_view upperName) {
    const Form* form = formWhere([&](const Form& f) { return f.upperName == upperName; });
    return form ? form->command : EngineCommand::Other;
}

// Found by the command rather than by its number, so the table keeps no order.
std::optional<ArgCount> acceptedArgs(EngineCommand command) {
    const Form* form = formWhere([&](const Form& f) { return f.command == command; });
    return form ? std::optional(form->args) : std::nullopt;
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

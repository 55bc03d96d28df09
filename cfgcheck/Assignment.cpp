/*
 * Works out, for each parsed statement, whether running it changes a variable and how, and which
 * variable names the config creates itself. userVariablesOf has to run first, because a bare name
 * counts as a variable when the base says so or when the config's own set commands create it.
 * assignmentsOf keeps one entry per statement, at the statement's index, left empty where nothing
 * is assigned.
 */
#include "Assignment.h"

#include "Cp1251.h"

namespace {

// A bare name is a command first (Cmd_ExecuteString), then a variable.
bool isBareVariable(const Statement& s, const NameIndex& names, const NameSet& userVariables) {
    // A name the engine handles as one of its own commands is never read as a bare variable.
    if (s.engine != EngineCommand::Other) return false;
    if (const baseType* entry = names.find(s.arg(0))) return names.facts(entry).variable;
    return userVariables.contains(s.upperName);
}

}  // namespace

std::optional<Assignment> assignmentOf(const Statement& s, const NameIndex& names, const NameSet& userVariables) {
    if (isAcceptedSet(s)) {
        // Every argument from the third on is joined, so "set name a b" gives a value built from
        // "a" and "b", with valueArg 2.
        std::string value = SourcedText::joined(s.command->args, 2, nullptr).text();
        return Assignment{Assignment::Way::Value, 1, std::move(value), 2};
    }
    // Reset and toggle count only when their argument count is accepted; otherwise the engine
    // prints its usage and nothing changes.
    if (s.engine == EngineCommand::Reset && s.accepted) return Assignment{Assignment::Way::Reset, 1, {}, 0};
    if (s.engine == EngineCommand::Toggle && s.accepted) return Assignment{Assignment::Way::Toggle, 1, {}, 0};
    // Cvar_Command takes the first argument alone.
    if (s.argCount() >= 2 && isBareVariable(s, names, userVariables))
        return Assignment{Assignment::Way::Value, 0, std::string(s.arg(1)), 1};
    return std::nullopt;
}

bool isVariableQuery(const Statement& s, const NameIndex& names, const NameSet& userVariables) {
    return s.argCount() == 1 && isBareVariable(s, names, userVariables);
}

Assignments assignmentsOf(const ConfigStatements& statements, const NameIndex& names, const NameSet& userVariables) {
    Assignments assignments;
    assignments.reserve(statements.all().size());
    for (const Statement& s : statements.all()) assignments.push_back(assignmentOf(s, names, userVariables));
    return assignments;
}

NameSet userVariablesOf(const ConfigStatements& statements, const NameIndex& names) {
    NameSet created;
    // Names are upper-cased so that lookups against a statement's upperName ignore case.
    for (const Statement& s : statements.all())
        if (isAcceptedSet(s) && !names.isVariable(s.arg(1))) created.insert(cp1251::upper(s.arg(1)));
    return created;
}

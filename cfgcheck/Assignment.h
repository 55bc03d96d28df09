#pragma once
// What a statement does to a variable when the engine runs it: set, seta,
// sets, setu and a bare "name value" give a value, reset the default, toggle
// flips it between 0 and 1.
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "NameIndex.h"
#include "Statements.h"

using NameSet = std::unordered_set<std::string>;  // upper-cased names

struct Assignment {
    enum class Way { Value, Reset, Toggle };
    Way way;
    std::size_t nameArg;   // the argument that names the variable
    std::string value;     // for Way::Value
    std::size_t valueArg;  // the value's first argument, for Way::Value
};

// userVariables: the names the config itself creates with a set command.
std::optional<Assignment> assignmentOf(const Statement& statement, const NameIndex& names,
                                       const NameSet& userVariables);

// A bare name that is a variable, no value: the engine prints it.
bool isVariableQuery(const Statement& statement, const NameIndex& names, const NameSet& userVariables);

// Of every statement, by its index.
using Assignments = std::vector<std::optional<Assignment>>;
Assignments assignmentsOf(const ConfigStatements& statements, const NameIndex& names, const NameSet& userVariables);

// The variables the config creates: every name an accepted set command sets
// that the base does not list as a variable.
NameSet userVariablesOf(const ConfigStatements& statements, const NameIndex& names);

#pragma once
// What every part of the check reads and where it reports.
#include "Assignment.h"
#include "FindingSink.h"
#include "NameIndex.h"
#include "Statements.h"

struct CheckScope {
    const NameIndex& names;
    const ConfigStatements& statements;
    const NameSet& userVariables;  // created by the config's own set commands
    const NameSet& usedNames;      // run as a command name or by vstr
    const Assignments& assignments;
    FindingSink& sink;

    const std::optional<Assignment>& assignmentOf(std::size_t statement) const { return assignments[statement]; }
};

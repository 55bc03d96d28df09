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
    FindingSink& sink;

    std::optional<Assignment> assignmentOf(const Statement& s) const { return ::assignmentOf(s, names, userVariables); }
};

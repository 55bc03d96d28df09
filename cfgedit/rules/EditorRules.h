#pragma once
// The config editor's three highlighting rules: values in double quotes,
// the command base's names, and "//" comments.
#include "Colors.h"
#include "CommandBase.h"
#include "rules/DrawRules.h"

struct RuleColors {
    TColor found = colors::clNavy;
    TColor values = colors::clOlive;
    TColor comments = colors::clSilver;
};

// Replaces every rule of the set; the next paint pass compiles the new lists.
void buildEditorRules(TDrawRules& rules, const CommandBase& base, const RuleColors& colors);

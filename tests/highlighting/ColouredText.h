#pragma once
// A config coloured by the config editor's own rules over a command base, as
// the memo's colour pass scans and merges it, written as text: every run of
// one colour is wrapped in its tag, {command}bind{/}, {value}"+attack"{/},
// {comment}// ...{/}, {tab}→{/}.
#include <string>

#include "CommandBase.h"

// config and the result are Windows-1251, lines ended by CR LF.
std::string colouredText(const CommandBase& base, const std::string& config);

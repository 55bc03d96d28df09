#pragma once
// A command base whose variables carry the fixed lines the config check reads
// (ranges, value lists, bits, flags), and a long config over it with every
// kind of finding, for the benchmarks of the check and of completion.
#include <string>

#include "CommandBase.h"

CommandBase checkedBase(int entries);
// Lines of seta, bare settings, binds, scripts run by vstr, comments and
// misspelt names, the names drawn from a base of that many entries.
std::string checkedConfig(int lines, int entries);

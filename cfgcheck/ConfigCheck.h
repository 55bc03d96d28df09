#pragma once
// The check of a config against the command base: what the engine will run,
// and where that differs from what the writer most likely meant.
#include <string_view>

#include "CommandBase.h"
#include "Finding.h"

// text: the editor's Windows-1251 text.
ConfigReport checkConfig(const CommandBase& base, std::string_view text);

#pragma once
// The entry of the command base that a word names, compared after the
// system's upper-casing of both sides.
#include <string_view>

#include "CommandBase.h"

// The last such entry in file order, or nullptr.
const baseType* lastCommandNamed(const CommandBase& base, std::string_view word);

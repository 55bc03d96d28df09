#pragma once
// A small command base with the fixed lines the check reads, shaped like the
// shipped one, and a helper to load any base text.
#include <string_view>

#include "CommandBase.h"

// UTF-8 base text (LF breaks) turned into the program's Windows-1251, CR LF form.
CommandBase baseFromText(std::string_view utf8);
const CommandBase& checkBase();

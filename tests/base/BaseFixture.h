#pragma once
// A command base loaded from bytes in memory, as the file would hold them.
#include <string>
#include <string_view>

#include "BaseLoader.h"
#include "FileError.h"
#include "FileRead.h"
#include "ScratchDir.h"

inline CommandBase baseOf(std::string_view utf8Text) { return baseFromBytes(w1251(utf8Text)); }

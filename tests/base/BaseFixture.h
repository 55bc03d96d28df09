#pragma once
// A command base loaded from bytes in memory, as the file would hold them.
#include <string>
#include <string_view>

#include "BaseLoader.h"
#include "ScratchDir.h"

inline CommandBase baseOf(std::string_view utf8Text) {
    CommandBase base;
    const std::string bytes = w1251(utf8Text);
    TextReader reader{TextReader::FromBytes{}, bytes};
    loadBase(base, reader);
    return base;
}

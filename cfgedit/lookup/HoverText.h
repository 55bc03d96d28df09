#pragma once
// What resting the mouse on a config's text explains: a known name's
// description, or a quoted text with colour codes as the game colours it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ColorCodes.h"
#include "CommandBase.h"

struct HoverText {
    struct Description {
        std::string name;  // as the base writes it
        std::string tip;
    };
    std::optional<Description> description;
    std::vector<ColorRun> colors;  // when there is no description
};

// line: one line of the editor (Windows-1251); column: the character under
// the mouse, from 0.
std::optional<HoverText> hoverAt(const CommandBase& base, std::string_view line, std::size_t column);

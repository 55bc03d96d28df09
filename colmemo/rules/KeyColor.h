#pragma once
#include <string_view>

#include "Colors.h"

// Colour part of a list line: one of sixteen names (any ASCII case, blanks
// around ignored, first 10 characters judged) or RRGGBB hex with an optional
// "#" or "$". Anything unreadable gives white.
TColor StrToKeyColor(std::string_view Text);

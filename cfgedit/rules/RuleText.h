#pragma once
// The colour text of a rule list line: the standard colour name without its
// "cl", or $00RRGGBB, which the keyword-list colour reader reads back.
#include <string>

#include "Colors.h"

std::string ColorToRuleText(TColor color);

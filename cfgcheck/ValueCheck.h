#pragma once
// Whether a value suits a variable's fixed lines: inside "Диапазон:", among
// "Значения:", a sum of "Биты:", a number where the variable wants one.
#include <optional>
#include <string>
#include <string_view>

#include "EntryFacts.h"

// A number as the config may write it: the base's form, or that form after
// one "+", as the engine's atof reads "+1".
std::optional<double> configNumber(std::string_view text);

// What is wrong with value (Windows-1251, without the variable's name), or
// nothing when it suits the facts or they say nothing about it.
std::optional<std::string> valueProblem(const EntryFacts& facts, std::string_view value);

// Two values the engine treats alike: equal numbers, else equal texts.
bool sameValue(std::string_view a, std::string_view b);

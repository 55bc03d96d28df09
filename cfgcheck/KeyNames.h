#pragma once
// Key names of bind and unbind, read as Quake 3 1.32 reads them
// (client/cl_keys.c, Key_StringToKeynum): one character stands for itself,
// letter case kept; "0x" and two lower-case hex digits give a key number (any
// other digit counts as 0); every other name is looked up in the engine's
// table, letter case ignored. Two names are the same key when their numbers
// are equal.
// ioquake3 and Quake3e lower-case a single letter, so "A" and "a" are one key
// there; 1.32 only ever reports small letters, so its "A" is never pressed.
#include <optional>
#include <string_view>

// The key number, or nothing when the engine refuses the name.
std::optional<int> keyNumber(std::string_view name);

// A capital Latin letter: a key that 1.32 binds but never presses.
bool isCapitalLetterKey(std::string_view name);

#pragma once
// A command base shaped like the shipped one, of any size, for the benchmarks:
// names with the game's prefixes, about as much Russian text per command as
// the shipped descriptions hold, a handful mentioning weapons.
#include <string>

#include "CommandBase.h"

// Name of entry i (from 0): unique, "cg_" on every fifth, "fov" on every tenth.
std::string benchCommandName(int i);

// The lines under entry i's name, UTF-8 with CR LF; by default a command's
// description of a few lines.
using EntryLines = std::string (*)(int i);
std::string commandLines(int i);

// The base file's bytes (Windows-1251, CR LF).
std::string generatedBaseText(int entries, EntryLines lines = commandLines);
CommandBase generatedBase(int entries, EntryLines lines = commandLines);
